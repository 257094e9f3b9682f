#pragma once

#include "ui/framework/Behaviours.h"
#include "ui/framework/forms/UIGroup.h"

#include <optional>

// How a view keeps the windows that it opens. A template that does not exist is only logged.
namespace ringside {

/// Remembers one open form. It is free again once that form is closed, by whomever.
class FormSlot {
public:
    bool IsOpen() const;
    /// Does nothing, and gives false, while the slot is taken.
    bool Open(const std::string& path, UIGroupType group);
    /// Opens the form even if the slot is taken, and keeps that one.
    void Take(const std::string& path, UIGroupType group);
    void Close();

private:
    std::optional<int> m_serialId;
};

/// A widget that is made under its host on first need, and then kept.
class HostedWidget {
public:
    HostedWidget(BoundNode host, std::string path) : m_host(std::move(host)), m_path(std::move(path)) {}

    bool Exists() const { return static_cast<bool>(m_widget); }
    /// Makes it unless it exists; true if it is new.
    bool Create();

    // These do nothing while it does not exist.
    void RefreshData(const Args& arg = Args::Empty()) const;
    void SetActive(bool active) const;
    void Destroy();

private:
    BoundNode m_host;
    std::string m_path;
    Handle<WidgetBehaviour> m_widget;
};

}  // namespace ringside
