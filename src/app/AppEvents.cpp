#include "app/AppEvents.h"

#include "app/LogicManager.h"
#include "data/save/UserDataPrefs.h"
#include "framework/log/Log.h"

namespace ringside::AppEvents {

void OnFocus(bool hasFocus) {
    Util::LogForMat("OnApplicationFocus:{0}", hasFocus);
    if (!hasFocus) UserDataPrefs::OnSave();
}

void OnShutdown() {
    UserDataPrefs::OnSave();
    LogicManager::OnDispose();
}

}  // namespace ringside::AppEvents
