#pragma once

#include "data/tables/SystemTables.h"
#include "economy/controls/Control.h"
#include "framework/logic/ModelManager.h"

namespace ringside::GameFramework {
namespace LogicControl {

/// Opens a feature on "Logic_SendModuleOpen" [id], and announces it on that feature's channel.
class ModuleOpenControl final : public Singleton<ModuleOpenControl, Control> {
public:
    void OnInit() override { Listen(LogicEvent::Logic_SendModuleOpen, &ModuleOpenControl::AcceptModuleOpen); }

private:
    void AcceptModuleOpen(const Args& arg);
};

}  // namespace LogicControl

namespace LogicModel {

/// Holds the table of features. Whether they are open is GameManager's to say.
class ModuleOpenManager final : public ModelBase {
public:
    void OnInit() override;
    void OnRelease() override {}

    std::shared_ptr<std_moduleOpenConfig> moduleConfig;
};

}  // namespace LogicModel
}  // namespace ringside::GameFramework
