#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ringside {

class Node;

inline namespace GameFramework {

enum class AudioActionType { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };
enum class AudioCompositeType { Parallel = 1, Sequence = 2, Single = 3 };
enum class AudioMode { A2D = 1, A3D = 2 };

/// One sound of the table.
struct AudioRow {
    int Id = 0;
    AudioMode Atype = AudioMode::A2D;
    AudioActionType Ptype = AudioActionType::Once;
    /// Whole seconds into the clip. An end of 0 or less is the clip's own.
    int StartTime = 0;
    int EndTime = 0;
    /// 0 or less counts as 1.
    int Vol = 1;
    std::string ResPath;
};

/// What the sounds need from the layers above. The application fills in `Shared<AudioSetup>()` at start-up.
struct AudioSetup {
    std::vector<AudioRow> rows;
    std::function<float()> soundVolume = [] { return 1.0f; };
    /// None without an interface module; a null handle while that has no camera.
    std::function<std::optional<Handle<Node>>()> uiCamera = [] { return std::nullopt; };

    /// The last row with that id, or null.
    const AudioRow* Find(int id) const {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (row->Id == id) return &*row;
        }
        return nullptr;
    }
};

/// A phone's low-latency player of short sounds. This stand-in loads nothing, so all sounds use ordinary sources;
/// a platform that has one provides its own to the Runtime.
class NativeSoundPool {
public:
    virtual ~NativeSoundPool() = default;

    virtual void Create(int /*streams*/) {}
    /// The file's id, or 0.
    virtual int Load(const std::string& /*file*/) { return 0; }
    /// The stream's id, or 0 on failure.
    virtual int Play(int /*fileId*/, float /*left*/, float /*right*/, int /*priority*/, int /*loops*/, float /*rate*/) {
        return 0;
    }
};

}  // namespace GameFramework
}  // namespace ringside
