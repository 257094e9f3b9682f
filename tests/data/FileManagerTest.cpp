/*
 * Checks how the game's texts reach the disk: the cipher of the save files, the FileManager that
 * queues and writes them, and the helpers that split paths. A save during a step is kept in
 * memory, where readers find it at once, and goes to the disk by a thread after the step's end. It
 * is written under a name ending in ".tmp" and then moved into place, so the old file stays whole
 * until then. The fixture runs saves inside steps, and two helpers stall the thread or count the
 * replaced files. Kill separates one run from the next, so that what is read after it comes from
 * the disk.
 */
#include "data/files/FileManager.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "data/ConstPath.h"
#include "data/files/XXTEAHelper.h"
#include "data/files/legacy/FilePathHelper.h"
#include "framework/log/LogManager.h"
#include "framework/module/GameComponent.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

TEST(SaveCipher, MatchesAKnownFile) {
    const std::string text = R"({"signIdList":[]})";
    const std::string bytes = XXTEAHelper::Encrypt(text, "ringer");
    // The text has 17 bytes, which fill five words; a sixth holds the length. That makes the six
    // words listed here.
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(bytes, false),
              (XXTEAHelper::Words{0xC898B002, 0x09F12FF7, 0xDA748E9B, 0x3B294511, 0x86A9DBDD, 0x291C17A0}));
    EXPECT_EQ(XXTEAHelper::Decrypt(bytes, "ringer"), text);
    EXPECT_FALSE(XXTEAHelper::Decrypt(bytes, "ranger"));
    // No shortened file may pass for a whole one, not even where the cut falls between two words.
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_FALSE(XXTEAHelper::Decrypt(bytes.substr(0, length), "ringer")) << length;
    }
}

/// The cipher as it is written down, a byte and a word at a time, against which the game's own is held.
std::string CipherByTheBook(std::string_view text, std::string_view key) {
    // One word for each four bytes begun, and one for the length: five bytes take 2 + 1 words, so
    // 12 bytes on the disk. All words start at zero, which pads the last one of the text.
    std::vector<std::uint32_t> v((text.size() + 3) / 4 + 1), k(4);
    // The lowest byte of a word comes first. The cast to unsigned char keeps bytes above 127 from
    // spreading their sign over the word.
    for (std::size_t i = 0; i < text.size(); ++i)
        v[i / 4] |= std::uint32_t{static_cast<unsigned char>(text[i])} << (8 * (i % 4));
    v.back() = static_cast<std::uint32_t>(text.size());
    // Each character of the key takes 16 bits, so two go into a word and the first eight fill it.
    // "ringer" gives 0x00690072 as its first word and leaves the fourth at zero.
    for (std::size_t i = 0; i < key.size() && i < 8; ++i)
        k[i / 2] |= std::uint32_t{static_cast<unsigned char>(key[i])} << (16 * (i % 2));
    const std::size_t n = v.size();
    // Short texts get more rounds: two words take 6 + 26 = 32, six words take 6 + 8 = 14. There
    // are at least two words as long as the text is not empty.
    for (std::uint32_t round = 1; round <= 6 + 52 / n; ++round) {
        // Meant to wrap around at 32 bits, as unsigned numbers do.
        const std::uint32_t sum = round * 0x9E3779B9;
        for (std::size_t p = 0; p < n; ++p) {
            // The neighbours are taken around the ring: the first word uses the last one, and the
            // last uses the first, which this round has already changed. Working in place in this
            // order is part of the cipher; a copy of the words would give another result.
            const std::uint32_t z = v[(p + n - 1) % n], y = v[(p + 1) % n];
            v[p] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ ((sum >> 2) & 3)] ^ z));
        }
    }
    std::string bytes(n * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(v[i / 4] >> (8 * (i % 4)));
    return bytes;
}

TEST(SaveCipher, WritesWhatTheCipherGivesForEveryLengthAndReadsItBack) {
    std::string text;
    for (std::size_t length = 1; length < 300; ++length) {
        // Since 37 is odd, the bytes run through all 256 values before one repeats, so zero bytes
        // and those above 127 occur as well. The text grows by one byte each time and so meets
        // every way of filling the last word.
        text += static_cast<char>(length * 37 + 11);
        const std::string bytes = XXTEAHelper::Encrypt(text, ConstPath::encryptKey);
        EXPECT_EQ(bytes, CipherByTheBook(text, ConstPath::encryptKey)) << length;
        EXPECT_EQ(XXTEAHelper::Decrypt(bytes, ConstPath::encryptKey), text) << length;
    }
}

class Files : public EngineTest {
protected:
    static FileManager& Manager() { return FileManager::Instance(); }

    /// Changes whenever the file is replaced.
    ino_t Identity() const {
        // A save moves a new file into place while the old one still exists, so the two cannot
        // share a number.
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_ino;
    }

    /// The save file's text as it lies on the disk.
    static std::optional<std::string> OnDisk(const std::string& file) {
        // Reads past the FileManager, whose answer may be a text still waiting in memory. A
        // missing file and one that cannot be deciphered both give no value.
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return std::nullopt;
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        return XXTEAHelper::Decrypt(bytes.str(), ConstPath::encryptKey);
    }

    /// Runs one step for each action, which saves in it.
    void StepSaving(std::vector<std::function<void()>> saves) {
        const int steps = static_cast<int>(saves.size());
        // The hook stays registered after this function returns, so it shares ownership of the
        // queue. Once the queue is empty it does nothing, and a later call can add its own hook
        // beside it.
        auto waiting = std::make_shared<std::deque<std::function<void()>>>(saves.begin(), saves.end());
        runtime->Hook(Phase::Update, Unowned([waiting] {
                          if (waiting->empty()) return;
                          waiting->front()();
                          waiting->pop_front();
                      }));
        Step(steps);
    }

    // Must stand before the path, which is made from it: members are initialised in the order of
    // their declaration.
    const std::string folder = dataFolder + "/saves";
    const std::string path = folder + "/a.txt";
};

/// A disk that stalls: the save files' thread hangs at its next write of the file, as on a slow disk, until Release.
class StalledDisk {
public:
    explicit StalledDisk(std::string file) : file(std::move(file)) {
        // The member is named through this, because the parameter of the same name has been moved
        // from.
        std::filesystem::create_directories(std::filesystem::path(this->file).parent_path());
        // The thread writes to this name first. Opening a pipe for writing blocks until someone
        // opens it for reading, which is what holds the thread up.
        mkfifo((this->file + ".tmp").c_str(), 0600);
    }

    /// Takes what the thread writes; it goes on once this returns. The file then is no plain one, so the caller
    /// removes it before it is flushed.
    void Release() const {
        const int pipe = open((file + ".tmp").c_str(), O_RDONLY | O_CLOEXEC);
        char bytes[256];
        // The read gives zero only when the writer has closed its end, so by then the whole text
        // has been taken.
        while (read(pipe, bytes, sizeof bytes) > 0) {
        }
        close(pipe);
    }

    /// Releases the thread a moment from now, while the caller waits for it.
    std::future<void> ReleaseSoon() const {
        // The caller has to keep the future: one returned by std::async waits in its destructor,
        // so dropping it would release the disk before the caller goes on. The disk must outlive
        // the future as well, since the task uses it.
        return std::async(std::launch::async, [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Release();
        });
    }

    const std::string file;
};

/// Counts the times that a file of the folder is replaced.
class Replacements {
public:
    // Not blocking, so that a read without events returns and ends the loop in Of. The folder must
    // exist before this, and moves made earlier are not counted.
    explicit Replacements(const std::string& folder) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_watch, folder.c_str(), IN_MOVED_TO);
    }
    // A copy would close the same descriptor a second time.
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements() { close(m_watch); }

    // Takes in all events that have come so far, for other names too, and keeps the counts. Asking
    // for one file therefore does not lose what happened to another.
    int Of(const std::string& name) {
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(m_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0) ++m_counts[event->name];
                // An event is followed by its name, whose length varies, so the next one starts
                // after both.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_counts[name];
    }

private:
    int m_watch;
    std::map<std::string, int> m_counts;
};

TEST_F(Files, TextsOfEveryLengthComeBackAfterARestart) {
    EXPECT_EQ(Manager().ReadFileText(path), "");
    // A plain file now stands where the folder is needed; the first save has to clear it away.
    Manager().SaveBytes(folder, "a file where the folder belongs");
    // The size is four bytes for each word begun and four for the length: three or four bytes give
    // 8, five give 12. The two Chinese characters are six bytes in UTF-8 and give 12 as well. An
    // empty text is an empty file, without a length.
    for (const auto& [text, size] : {std::pair{"", 0}, {"abc", 8}, {"abcd", 8}, {"abcde", 12}, {"拳手", 12}}) {
        Manager().SaveFile(path, text);
        Kill();
        EXPECT_EQ(Manager().GetFileSize(path), size);
        EXPECT_EQ(Manager().ReadFileText(path), text);
    }
}

TEST_F(Files, AFileSavedInAStepHasTheSizeOfItsNewText) {
    StepSaving({[&] {
        Manager().SaveFile(path, "abcde");
        // The text is still in memory here, and its size must already be the one the file will
        // have: 12 for five letters.
        EXPECT_EQ(Manager().GetFileSize(path), 12);
    }});
    EXPECT_EQ(Manager().GetFileSize(path), 12);
}

TEST_F(Files, AnUnchangedFileIsNotWrittenAgainUnlessItIsGone) {
    Manager().SaveFile(path, "same");
    const auto first = Identity();
    Manager().SaveFile(path, "same");
    EXPECT_EQ(Identity(), first);

    // Deleting must also make the manager forget the text, or the next save would be skipped as
    // unchanged.
    Manager().DelFile(path);
    Manager().SaveFile(path, "same");
    EXPECT_EQ(Manager().ReadFileText(path), "same");
}

TEST_F(Files, SavesDuringAStepAreWrittenOnceAfterItsEndAndAKillMeanwhileFindsTheOldFileWhole) {
    const std::string dropped = folder + "/dropped.txt";
    Manager().SaveFile(path, "before");
    const auto before = Identity();

    int steps = 0;
    std::vector<std::optional<std::string>> duringTheStep;
    runtime->Hook(Phase::Update, Unowned([&] {
                      // Saves in the first of the two steps only. The count is 1 for the rest of
                      // that step and 2 in the next, so the later hook looks at the disk just
                      // once.
                      if (steps++ > 0) return;
                      Manager().SaveFile(path, "first");
                      Manager().SaveFile(path, "second");
                      Manager().SaveFile(dropped, "gone again");
                      Manager().DelFile(dropped);
                      // Asks for the writing at the end of the step; the checks below show that it
                      // does not happen on the spot.
                      Manager().FlushAtStepEnd();
                      EXPECT_EQ(Manager().ReadFileText(path), "second");
                      EXPECT_FALSE(Manager().IsFileExists(dropped));
                      duringTheStep.push_back(OnDisk(path));
                  }));
    runtime->Hook(Phase::Destruction, Unowned([&] {
                      if (steps == 1) duringTheStep.push_back(OnDisk(path));
                  }));
    Step(2);

    // Until the end of the step, a kill would have found the file of the step before.
    EXPECT_EQ(duringTheStep, (std::vector<std::optional<std::string>>{"before", "before"}));
    EXPECT_EQ(Manager().ReadFileText(path), "second");
    // Waits for the thread, so that the disk can be looked at without a race.
    Manager().Flush();
    EXPECT_NE(Identity(), before);
    EXPECT_EQ(OnDisk(path), "second");
    EXPECT_FALSE(Manager().IsFileExists(dropped));
    Kill();
    EXPECT_EQ(Manager().ReadFileText(path), "second");
    // Neither a ".tmp" file nor the one saved and deleted within the step is left.
    EXPECT_EQ(Manager().GetAllFiles(folder, ""), std::vector{path});
}

TEST_F(Files, ANewerTextTakesThePlaceOfOneThatWaitsForTheDiskAndTheNextRunReadsIt) {
    const StalledDisk disk(folder + "/stall.txt");
    const std::string other = folder + "/b.txt";
    // Outside a step a save is written at once, so this is on the disk before the stall. The watch
    // starts after it and does not count it.
    Manager().SaveFile(path, "before");
    Replacements replacements(folder);

    // The held file is queued first, so the thread hangs on it while the others gather behind it.
    StepSaving({[&] {
                    Manager().SaveFile(disk.file, "held");
                    Manager().SaveFile(path, "one");
                },
                [&] {
                    Manager().SaveFile(path, "two");
                    Manager().SaveFile(other, "other");
                },
                [&] { Manager().SaveFile(path, "three"); }});

    // The disk holds the old file, and the readers give the new text.
    EXPECT_EQ(OnDisk(path), "before");
    EXPECT_EQ(Manager().ReadFileText(path), "three");
    EXPECT_EQ(Manager().ReadFileText(other), "other");
    EXPECT_TRUE(Manager().IsFileExists(other));
    EXPECT_FALSE(std::filesystem::exists(other));

    // The run ends while the disk still stalls; the next one finds what this one saved last.
    const auto released = disk.ReleaseSoon();
    Kill();
    released.wait();
    EXPECT_EQ(OnDisk(path), "three");
    EXPECT_EQ(Manager().ReadFileText(other), "other");
    // One replacement each: "one" and "two" gave way in memory to "three" and did not reach the
    // disk.
    EXPECT_EQ(replacements.Of("a.txt"), 1);
    EXPECT_EQ(replacements.Of("b.txt"), 1);
}

TEST_F(Files, ADeleteAfterAWriteThatWaitsForTheDiskStaysDone) {
    const StalledDisk disk(folder + "/stall.txt");
    StepSaving({[&] {
        Manager().SaveFile(disk.file, "held");
        Manager().SaveFile(path, "queued");
    }});
    EXPECT_EQ(Manager().ReadFileText(path), "queued");

    const auto released = disk.ReleaseSoon();
    // The delete has to wait for the thread or call off the queued text. If that were written
    // afterwards, the file would be back.
    Manager().DelFile(path);
    released.wait();
    EXPECT_FALSE(Manager().IsFileExists(path));
    // The released pipe now stands under the file's own name and has to go before the flush.
    std::filesystem::remove(disk.file);
    Manager().Flush();
    EXPECT_FALSE(std::filesystem::exists(path));
    Kill();
    EXPECT_EQ(Manager().ReadFileText(path), "");
}

TEST_F(Files, AWriteAfterTheStepThatFailsIsLoggedOnceKeepsTheOldFileAndIsTriedAgainTillItIsWritten) {
    const std::string other = folder + "/b.txt";
    std::vector<std::string> failures;
    auto& log = *GameFramework::Utility::GetSystemModule<GameFramework::LogManager>();
    log.SetIsDebugLog(true);
    log.RegisterLogCallBack(Unowned([&](const std::string& line, GameFramework::LogType) {
        if (line.find("Could not write") != line.npos) failures.push_back(line);
    }));
    Manager().SaveFile(path, "old");
    Manager().SaveFile(other, "old");
    // Where the new files would be written first, folders stand.
    for (const auto& file : {path, other}) std::filesystem::create_directory(file + ".tmp");

    // This file fails first and is saved just this once; the later attempts for it come along with
    // those of the other file.
    StepSaving({[&] { Manager().SaveFile(other, "new"); }});
    for (int attempt = 0; attempt < 2; ++attempt) {
        StepSaving({[&] { Manager().SaveFile(path, "new"); }});
        Manager().Flush();
        EXPECT_EQ(OnDisk(path), "old") << attempt;
        EXPECT_EQ(OnDisk(other), "old") << attempt;
        // One line for each file, however often it fails; the game still knows what it saved.
        EXPECT_EQ(failures.size(), 2u) << attempt;
        EXPECT_EQ(Manager().ReadFileText(path), "new") << attempt;
    }
    EXPECT_TRUE(Manager().HasFailureToTell());

    // Once one file can be written, the other follows without a save of its own or a flush.
    for (const auto& file : {path, other}) std::filesystem::remove(file + ".tmp");
    // A new text for one file sets off the thread, which takes up the other's waiting text as
    // well.
    StepSaving({[&] { Manager().SaveFile(path, "newer"); }});
    Manager().CheckFileSavePath(path);
    Step();
    Kill();
    EXPECT_EQ(OnDisk(path), "newer");
    EXPECT_EQ(OnDisk(other), "new");
    EXPECT_EQ(Manager().ReadFileText(other), "new");
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(Files, AWriteThatRunsOutOfRoomKeepsTheOldFileAndIsWrittenAtTheNextFlush) {
    Manager().SaveFile(path, "old");
    // Becomes 251 words, or 1004 bytes, and so runs into the limit of 100 partway through.
    const std::string longText(1000, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises this signal, which would end the process. When it is ignored,
    // the write returns an error like that of a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // What is said meanwhile goes to a file that the limit cuts short too.
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Manager().SaveFile(path, longText);
    Manager().Flush();
    // The limit is lifted before the old handler returns, so that no write can meet both.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Progress is not being saved"));
    EXPECT_FALSE(written);
    // The part written before the limit must not be left lying beside the save.
    EXPECT_EQ(Manager().GetAllFiles(folder, ""), std::vector{path});
    EXPECT_EQ(OnDisk(path), "old");
    EXPECT_EQ(Manager().ReadFileText(path), longText);
    // The same text again is no reason to skip the file. Written before anyone asked, it need not be told.
    Manager().SaveFile(path, longText);
    EXPECT_EQ(OnDisk(path), longText);
    EXPECT_FALSE(Manager().HasFailureToTell());
}

TEST_F(Files, MovingOntoItselfLosesNothing) {
    Manager().SaveFile(path, "kept");
    // The same file spelled differently. Comparing the paths as text would miss that, and clearing
    // the target first would delete the source.
    Manager().MoveFile(path, folder + "/./a.txt");
    Manager().MoveFolder(folder, folder + "/");
    EXPECT_EQ(Manager().ReadFileText(path), "kept");

    Manager().SaveFile(dataFolder + "/other/b.txt", "replaced");
    // The target is replaced and not merged: its own file is gone afterwards.
    Manager().MoveFolder(folder, dataFolder + "/other");
    EXPECT_EQ(Manager().GetAllFiles(dataFolder + "/other", ""), std::vector{dataFolder + "/other/a.txt"});
}

// The general operations come after the saves of the step that calls them, as they would after a direct write.
TEST_F(Files, GeneralOperationsDuringAStepComeAfterItsSaves) {
    const std::string source = folder + "/source.txt";
    const std::string other = dataFolder + "/other";
    // The last column is what the saved file holds in the end; empty means that it is gone. If an
    // operation ran before the step's save reached the disk, the save would undo the copy, the
    // move or the delete.
    const struct {
        const char* what;
        std::function<void()> operation;
        std::string left;
    } cases[] = {
        {"copied over it", [&] { Manager().CopyFile(source, path); }, "source"},
        {"moved over it", [&] { Manager().MoveFile(source, path); }, "source"},
        {"another folder moved", [&] { Manager().MoveFolder(other, other + "2"); }, "saved"},
        {"its folder deleted", [&] { Manager().DelFolder(folder); }, ""},
    };
    for (const auto& [what, operation, left] : cases) {
        // Set up again for each case, since the moves and the cleaning at the end of the round
        // take these files away.
        Manager().SaveFile(source, "source");
        Manager().SaveFile(other + "/c.txt", "other");
        StepSaving({[&] {
            Manager().SaveFile(path, "saved");
            operation();
        }});
        Manager().Flush();
        Kill();
        EXPECT_EQ(Manager().ReadFileText(path), left) << what;
        // Cleared directly on the disk, so that a case does not start with the files of the one
        // before.
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(other);
        std::filesystem::remove_all(other + "2");
    }
}

TEST_F(Files, ListsAndPrunesFolders) {
    const std::string deep = folder + "/sub/b.TXT";
    for (const auto& file : {path, deep, folder + "/c.png"}) Manager().SaveLine(file, "line");
    Manager().CheckDirection(folder + "/empty/too");

    // The ending is compared without regard to case here, so "b.TXT" is found. The list of
    // exceptions below does regard it and keeps that file.
    EXPECT_EQ(Manager().GetAllFiles(folder, "txt"), (std::vector{path, deep}));
    EXPECT_EQ(Manager().GetAllFilesExcept(folder, "txt"), (std::vector{folder + "/c.png", deep}));
    // A folder that does not exist gives no list, which differs from an empty one.
    EXPECT_FALSE(Manager().GetAllFiles(folder + "/none", ""));
    // False because the folder itself still holds files. The empty folders inside it are removed
    // all the same, the nested one included, so just "sub" remains.
    EXPECT_FALSE(Manager().RemoveEmptyDirectory(folder));
    EXPECT_EQ(Manager().GetSubFolders(folder), std::vector{folder + "/sub"});
}

TEST(FilePaths, SplitAtEitherSeparator) {
    // The ending is what follows the last dot, while RemoveExName cuts at the first: "a.tar.gz"
    // gives "gz" and "a". A name of nothing but dots is left as it is.
    EXPECT_EQ(FilePathHelper::GetExName("a.b/c.tar.gz"), "gz");
    EXPECT_EQ(FilePathHelper::GetFileName("a\\b.txt"), "b.txt");
    // Without a separator there is no file name to split off, and the answer is no value instead
    // of the whole text.
    EXPECT_FALSE(FilePathHelper::GetFileName("b.txt"));
    EXPECT_EQ(FilePathHelper::GetPackName("a\\pack"), "pack");
    EXPECT_EQ(FilePathHelper::GetTableName("a\\b\\table.json"), "table");
    EXPECT_EQ(FilePathHelper::RemoveExName("a.tar.gz"), "a");
    EXPECT_EQ(FilePathHelper::RemoveExName("..."), "...");
}

}  // namespace
}  // namespace ringside
