/*
 * Draws each subject at each wanted time and joins the pictures into one PNG. One renderer and one
 * temporary save folder serve the whole run, while each subject gets a Runtime of its own, set up
 * before PutOnStand loads anything. Errors reported by a Runtime do not stop the drawing: the
 * sheet is still written, and the exit code becomes 1.
 */
#include "Options.h"
#include "Stand.h"
#include "app/Game.h"
#include "data/localization/Localization.h"
#include "data/tables/StaticData.h"
#include "engine/render/Drawing.h"
#include "platform/Offscreen.h"
#include "platform/SystemRasterizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace ringside;

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kWidestSheet = 2200;

/// A folder that is gone afterwards, for whatever the subjects' scripts may save.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's inside m_path itself, so Path gives the real name
        // afterwards.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "ringside-preview-XXXXXX";
};

Texture MakeSheet(const std::vector<Texture>& pictures, std::optional<int> wantedColumns) {
    const int count = static_cast<int>(pictures.size());
    const int width = std::ranges::max(pictures, {}, &Texture::width).width;
    const int height = std::ranges::max(pictures, {}, &Texture::height).height;
    // Cells are as large as the largest picture. Pictures 320 wide fit 2200 / 320 = 6 to a row;
    // one wider than 2200 still gets a column. The count must not be 0, or the clamp's bounds
    // would cross.
    const int columns = std::clamp(wantedColumns.value_or(kWidestSheet / width), 1, count);

    // Rows are rounded up: 8 pictures in 6 columns need (8 + 5) / 6 = 2.
    Texture sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * kBytesPerPixel);
    for (int i = 0; i < count; ++i) {
        const int rowBytes = pictures[i].width * kBytesPerPixel;
        for (int y = 0; y < pictures[i].height; ++y) {
            // Counted in pixels of the sheet: with 320x400 cells in 6 columns, picture 7 starts at
            // 400 * 1920 + 320.
            const int corner = (i / columns * height + y) * sheet.width + i % columns * width;
            std::copy_n(&pictures[i].pixels[y * rowBytes], rowBytes, &sheet.pixels[corner * kBytesPerPixel]);
        }
    }
    return sheet;
}

Texture TakePicture(Offscreen& offscreen, const std::string& subject) {
    // The first drawing also compiles shaders and uploads meshes, so the second is timed.
    offscreen.Draw(ComposeFrame());
    const auto start = std::chrono::steady_clock::now();
    const DrawStats stats = offscreen.Draw(ComposeFrame());
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} at {:.2f} s: {} draw calls, {} triangles, {:.1f} ms\n", subject, Time::Now(), stats.drawCalls,
               stats.triangles, took.count());
    return offscreen.Picture();
}

/// False if anything was reported on the way.
bool Preview(const PreviewOptions& options) {
    // Declared first and so destroyed last, after each Runtime that may save into it.
    const ScratchFolder saves;
    Offscreen offscreen;
    std::vector<Texture> pictures;
    bool clean = true;
    for (const std::string& subject : options.subjects) {
        Runtime runtime{{.dataFolder = saves.Path()}};
        runtime.Provide(MakeSystemRasterizer());
        RegisterTypes();
        StaticData::OnInit();
        Localization::SwitchLanguage("en");
        PutOnStand(subject, options);
        // The clock only moves forward, and stops within half a step of the wanted time, so that
        // rounding cannot add a step.
        for (const float time : options.times) {
            while (Time::Now() + Time::kStep / 2 < time) runtime.Step();
            pictures.push_back(TakePicture(offscreen, subject));
        }
        // Once false it stays false for the rest of the run.
        clean = clean && runtime.TakeErrors().empty();
    }
    WritePng(MakeSheet(pictures, options.columns), options.output);
    return clean;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so help is given even beside arguments that would be refused.
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", kPreviewHelp);
        return 0;
    }
    try {
        return Preview(ReadPreviewOptions(arguments)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringside-preview: {}\n", error.what());
        return 1;
    }
}
