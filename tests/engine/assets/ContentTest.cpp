/*
 * Checks how content is found, expanded, kept and rejected. The store test works on real files and
 * links in a temporary folder with a runtime of its own; the others add resources in memory
 * through the fixture. Outline turns a loaded element tree into one line, so that a whole
 * expansion can be compared at once.
 */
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

// Writes an element's name, or its XML tag if it has none, then "=" and its "tag" attribute, then
// each child in brackets, as in "Mine=old(Base=old)".
std::string Outline(const Element& element) {
    std::string text = element.Get<std::string>("name", element.tag);
    if (element.Has("tag")) text += "=" + element.Get<std::string>("tag");
    for (const Element& child : element.children) text += "(" + Outline(child) + ")";
    return text;
}

TEST(Store, IgnoresCaseAndCannotBeLeft) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::string folder = testing::TempDir() + "ringside-store-" + std::to_string(getpid());
    fs::create_directories(folder + "/store/Deep");
    fs::create_directories(folder + "/elsewhere");
    std::ofstream{folder + "/store/Deep/File.txt"} << "inside";
    std::ofstream{folder + "/secret.txt"} << "outside";
    std::ofstream{folder + "/elsewhere/hidden.txt"} << "outside";
    // Links that lead out of the store, and one that stays in it.
    fs::create_symlink(folder + "/secret.txt", folder + "/store/Leak.txt");
    // A relative link counts from its own folder, store/Deep, so two steps up lead out of the
    // store.
    fs::create_symlink("../../secret.txt", folder + "/store/Deep/Relative.txt");
    fs::create_directory_symlink(folder + "/elsewhere", folder + "/store/Away");
    fs::create_symlink("Deep/File.txt", folder + "/store/Alias.txt");
    // The store is reached through a link of its own, as in the build folder.
    fs::create_directory_symlink(folder + "/store", folder + "/linked");
    const Runtime runtime{{.resourceFolders = {folder + "/linked"}}};

    EXPECT_EQ(Resources().Read("deep/FILE", ".txt"), "inside");
    EXPECT_EQ(Resources().Read("alias", ".txt"), "inside");
    using namespace std::string_literals;
    // The "s" suffix keeps the NUL in "Deep/File\0"; a plain literal would end there and name a
    // file that exists. The accented name is split because the "e" after \xA9 would be read as
    // another hex digit.
    for (const std::string& path : std::vector<std::string>{
             "missing", "../secret", "Deep/../../secret", folder + "/secret", "/" + folder + "/secret", "Leak",
             "deep/relative", "Away/hidden", "./Deep/File", "Deep//File", "Deep\\File", "Deep/File\0"s, "Deep/File\n",
             "D\xC3\xA9"
             "ep/File",
             "\xFF"}) {
        EXPECT_FALSE(Resources().Read(path, ".txt")) << path;
        EXPECT_EQ(Resources().FileOf(path, ".txt"), "") << path;
    }
    // Names come in the spelling on disk and without extension; the links that lead out are not
    // listed.
    EXPECT_THAT(Resources().List("", ".txt"), testing::UnorderedElementsAre("Alias", "Deep/File"));
    EXPECT_FALSE(LoadTemplate("missing"));
    // Removes the links themselves, not what they point to.
    fs::remove_all(folder);
}

TEST_F(Content, TemplatesBuildOnTemplates) {
    // cos takes degrees, so cos(90) is 0 and the dots get 1 * 1.5 = 1.5 and 2 * 1.5 = 3.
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
    // "was" renames the inherited label, which keeps its tag and place and gains a child; "before"
    // puts a new node ahead of it, under its new name.
    AddResource("Mine.xml", R"(<node name="Mine" use="test/fancy" count="2">
                                   <node name="title#text" was="label"><node name="inner"/></node>
                                   <node name="back" before="title#text"/>
                               </node>)");

    EXPECT_EQ(Outline(*Xml().Load("Test/Base")), "Base(label=plain)(extra)(dot0=1.5)");
    EXPECT_EQ(Outline(*Xml().Load("Mine")), "Mine(back)(title#text=fancy(inner))(star)(dot0=1.5)(dot1=3)");
}

TEST_F(Content, WhatIsOnlyLoadedIsParsedAgainOnTheNextLoadButWhatOthersUseStays) {
    // Both files get the same version, so each part of an outline tells from which writing it was
    // read.
    const auto write = [](const std::string& version) {
        AddResource("Test/parts.lib.xml", "<library><node name=\"Base\" tag=\"" + version +
                                              "\"/><node name=\"Other\" tag=\"" + version + "\"/></library>");
        AddResource("Mine.xml", "<node name=\"Mine\" tag=\"" + version + "\"><node use=\"Test/Base\"/></node>");
    };
    write("old");
    // Loading "Mine" makes "Test/Base" a used entry, while "Mine" and "Test/Other" are merely
    // loaded and may be let go.
    EXPECT_EQ(Outline(*Xml().Load("Mine")), "Mine=old(Base=old)");
    EXPECT_EQ(Outline(*Xml().Load("Test/Other")), "Other=old");
    // A changed file shows which sources were let go of.
    write("new");
    EXPECT_TRUE(Xml().Has("Test/Other"));
    EXPECT_EQ(Outline(*Xml().Load("Test/Other")), "Other=new");
    EXPECT_EQ(Outline(*Xml().Load("Mine")), "Mine=new(Base=old)") << "a used entry is not read again with its library";
    EXPECT_EQ(Xml().Source("Test/Base")->Get<std::string>("tag"), "old");
    write("newer");
    // Its second parse was the "new" one, and from then on later writings are not seen.
    EXPECT_EQ(Outline(*Xml().Load("Test/Other")), "Other=new") << "what was parsed twice stays";

    AddResource("Test/Third.xml", "<node/>");
    Xml().Load("Test/Third");
    AddResource("Test/Third.xml", "<node");
    EXPECT_THROW(Xml().Load("Test/Third"), ContentError) << "parsed again, and broken in the meantime";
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

    // A template that uses itself has to end in an error instead of expanding without end.
    AddResource("Loop.xml", R"(<node><node use="Loop"/></node>)");
    EXPECT_THROW(LoadTemplate("Loop"), ContentError);
}

}  // namespace
}  // namespace ringside
