#pragma once

#include "framework/logic/Singleton.h"

namespace ringside::GameFramework {

/// Tells of the program's end before anything is saved or destroyed, for views, which may be hidden and hear no quit.
class QuitWatcher final : public Singleton<QuitWatcher> {
public:
    Event<> quitting;

private:
    void OnApplicationQuit() override { quitting(); }
};

}  // namespace ringside::GameFramework
