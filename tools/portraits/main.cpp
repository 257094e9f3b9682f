/*
 * Writes an SVG file for each portrait listed in Figures/Portraits, in the folder of its atlas.
 * For each one it collects the figure's values for the parameters that the Figures/Portrait rig
 * declares, puts them into a small document in the resource store, and writes out what the XML
 * library loads from that document. The Runtime in main is made first and outlives this work.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/core/Runtime.h"

namespace ringside {
namespace {

/// What the figure, or the nearest one that it is built on, says about a parameter of the rig.
std::string LookOf(const Element& figure, const std::string& parameter) {
    // The nearest answer wins: an attribute on the figure, then the default of its own param, then
    // the same two questions to the figure named by "use", and so on down the chain.
    if (const Attribute* given = figure.Find(parameter)) return given->value;
    for (const Element& child : figure.children) {
        if (child.tag == "param" && child.Get<std::string>("name") == parameter)
            return child.Get<std::string>("default");
    }
    const Element* base = Xml().Source(figure.Get<std::string>("use"));
    // The chain ends here when "use" leads nowhere. Fail must not return, since the next line
    // dereferences base.
    if (!base) figure.Fail("the rig has no parameter " + parameter);
    return LookOf(*base, parameter);
}

std::string ToText(const Element& element) {
    std::string text = "<" + element.tag;
    for (const Attribute& attribute : element.attributes)
        text += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
    if (element.children.empty()) return text + "/>\n";
    text += ">\n";
    for (const Element& child : element.children) text += ToText(child);
    return text + "</" + element.tag + ">\n";
}

std::string DrawPortrait(const std::string& name) {
    const Element* figure = Xml().Source("Figures/" + name);
    if (!figure) throw std::runtime_error("there is no figure " + name);

    Element request{.tag = "svg", .attributes = {{"use", "Figures/Portrait"}}};
    for (const Element& child : Xml().Source("Figures/Portrait")->children) {
        // Other children of the rig are its drawing; the request needs just the values.
        if (child.tag != "param") continue;
        const auto parameter = child.Require<std::string>("name");
        request.Set({parameter, LookOf(*figure, parameter)});
    }
    // Stored with the .xml ending but loaded without it; the two names must otherwise stay the
    // same.
    Resources().Add("Portraits/" + name + ".xml", ToText(request));
    return ToText(Xml().Load("Portraits/" + name).value());
}

void WritePortraits(const std::filesystem::path& atlases) {
    const Element list = Xml().Load("Figures/Portraits").value();
    for (const Element& portrait : list.children) {
        const auto name = portrait.Require<std::string>("of");
        const std::filesystem::path folder = atlases / portrait.Require<std::string>("atlas");
        std::filesystem::create_directories(folder);
        std::ofstream file{folder / (name + ".svg")};
        // The flush pushes buffered text out inside the condition, so a full disk is noticed here
        // and not lost when the file closes.
        if (!(file << DrawPortrait(name) << std::flush)) throw std::runtime_error("cannot write to " + folder.string());
    }
}

}  // namespace
}  // namespace ringside

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: ringside-portraits <assets folder> <output folder>\n");
        return 2;
    }
    try {
        const ringside::Runtime runtime{{.resourceFolders = {argv[1]}}};
        ringside::WritePortraits(std::filesystem::path{argv[2]} / "UI/Atlas");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
