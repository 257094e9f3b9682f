#pragma once

#include "framework/log/Log.h"
#include "framework/logic/ModelManager.h"

namespace ringside::GameFramework::LogicModel {

/// The smallest model there can be, which the test view reads.
class TestModel final : public ModelBase {
public:
    void OnInit() override { Util::Log("TestModel->OnInit"); }
    void OnRelease() override { Util::Log("TestModel->OnRelease"); }
    std::string GetName() const { return "TestModel"; }
};

}  // namespace ringside::GameFramework::LogicModel
