#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace ringside {
namespace {

using Content = EngineTest;

std::string Outline(const Element& element) {
    std::string text = element.Get<std::string>("name", element.tag);
    if (element.Has("tag")) text += "=" + element.Get<std::string>("tag");
    for (const Element& child : element.children) text += "(" + Outline(child) + ")";
    return text;
}

TEST(Store, IgnoresCaseAndCannotBeLeft) {
    const std::string folder = testing::TempDir() + "ringside-store-" + std::to_string(getpid());
    std::filesystem::create_directories(folder + "/store/Deep");
    std::ofstream{folder + "/store/Deep/File.txt"} << "inside";
    std::ofstream{folder + "/secret.txt"} << "outside";
    const Runtime runtime{{.resourceFolders = {folder + "/store"}}};

    EXPECT_EQ(Resources().Read("deep/FILE", ".txt"), "inside");
    for (const std::string& path :
         std::vector<std::string>{"missing", "../secret", "Deep/../../secret", folder + "/secret"}) {
        EXPECT_FALSE(Resources().Read(path, ".txt")) << path;
    }
    EXPECT_FALSE(LoadTemplate("missing"));
    std::filesystem::remove_all(folder);
}

TEST_F(Content, TemplatesBuildOnTemplates) {
    AddResource("Test/parts.lib.xml", R"xml(<library>
        <node name="Base">
            <param name="count" default="1"/>
            <param name="kind" default="plain"/>
            <node name="label" tag="${kind}"/>
            <node name="extra"/>
            <node name="star" if="${kind}==fancy"/>
            <repeat count="${count}"><node name="dot${i}" tag="${(i + 1) * 1.5 - cos(90)}"/></repeat>
        </node>
        <node name="Fancy" use="Test/Base" kind="fancy"><node name="extra" remove="true"/></node>
    </library>)xml");
    AddResource("Mine.xml", R"(<node name="Mine" use="test/fancy" count="2">
                                   <node name="title#text" was="label"><node name="inner"/></node>
                                   <node name="back" before="title#text"/>
                               </node>)");

    EXPECT_EQ(Outline(*Xml().Load("Test/Base")), "Base(label=plain)(extra)(dot0=1.5)");
    EXPECT_EQ(Outline(*Xml().Load("Mine")), "Mine(back)(title#text=fancy(inner))(star)(dot0=1.5)(dot1=3)");
}

TEST_F(Content, AMistakeIsReportedWithFileLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"<node><open></node>", "mismatch"},
        {"<Nonesuch/>", "no component <Nonesuch>"},
        {R"(<node postion="1 2"/>)", "postion"},
        {R"(<node size="1 2 3"/>)", "size: \"1 2 3\" is not 2 numbers"},
        {R"(<RectTransform colour="1"/>)", "colour"},
        {R"(<node use="Nowhere"/>)", "\"Nowhere\""},
        {R"(<node name="${who}"/>)", "\"who\" is not a parameter"},
    };
    int number = 0;
    for (const auto& [line, cause] : cases) {
        const std::string path = "Bad" + std::to_string(++number);
        AddResource(path + ".xml", "<node>\n\n" + line + "\n</node>");
        EXPECT_THAT([&] { LoadTemplate(path); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith(path + ".xml:3: "), testing::HasSubstr(cause))));
    }

    AddResource("Loop.xml", R"(<node><node use="Loop"/></node>)");
    EXPECT_THROW(LoadTemplate("Loop"), ContentError);
}

}  // namespace
}  // namespace ringside
