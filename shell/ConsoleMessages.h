// The messages of a run without a messages window (batch mode): every row is
// written at once as one line of a text stream (standard error), as
// "kestrin: warning (Structure): text".
#pragma once

#include <ostream>

#include "settings/MessageSink.h"

namespace quillmark {

class ConsoleMessages : public MessageSink {
public:
    explicit ConsoleMessages(std::ostream& out) : out_(out) {}

    void addMessage(std::string_view strSource, std::string_view strSeverity, std::string_view strDescription,
                    bool bolHighlight) override;
    bool hasMessages() const override { return bolNewRows_; }
    void ShowWithBeep() override {}
    void Clear() override { bolNewRows_ = false; }

private:
    std::ostream& out_;
    bool bolNewRows_ = false;
};

}  // namespace quillmark
