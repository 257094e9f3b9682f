#pragma once

#include "services/LocalServices.h"
#include "support/CanvasTest.h"

#include <gmock/gmock.h>

namespace ringside {

/// Records what reaches the stand-ins of the outside services.
class ServicesTest : public CanvasTest {
protected:
    ServicesTest() { RecordCalls(); }
    // The run quits, and so ends its session, after this fixture is gone.
    ~ServicesTest() override { Shared<LocalServiceCalls>().received.Clear(); }

    /// Needed again after a restart.
    void RecordCalls() {
        Shared<LocalServiceCalls>().received.Add(Unowned([this](const std::string& call) { calls.push_back(call); }));
    }

    /// The analytics events since the last time, as "name" or "name:label".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& call : std::exchange(calls, {})) {
            if (!call.starts_with("analytics.TrackEvent")) continue;
            const std::string label = Quoted(call, 1);
            events.push_back(Quoted(call, 0) + (label.empty() ? "" : ":" + label));
        }
        return events;
    }

    std::vector<std::string> calls;

private:
    static std::string Quoted(const std::string& text, int index) {
        size_t begin = 0;
        for (int quote = 0; quote <= 2 * index; ++quote) begin = text.find('"', begin) + 1;
        return text.substr(begin, text.find('"', begin) - begin);
    }
};

}  // namespace ringside
