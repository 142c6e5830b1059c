// The messages of a run without a messages window (batch mode): every row is
// written at once as one line of a text stream (standard error), as
// "kestrin: warning (Structure): text", the severity in the program language
// and joined to the text as the language joins them ("avertissement
// (Structure) : ..." in French).
#pragma once

#include <ostream>

#include "settings/MessageSink.h"
#include "settings/ProcessTexts.h"

namespace quillmark {

class ConsoleMessages : public MessageSink {
public:
    // The texts must outlive the sink; they give the words of the severities.
    explicit ConsoleMessages(std::ostream& out, const TextVariables& texts = ProcessTexts())
        : out_(out), texts_(texts)
    {
    }

    void addMessage(std::string_view strSource, std::string_view strSeverity, std::string_view strDescription,
                    bool bolHighlight) override;
    bool hasMessages() const override { return bolNewRows_; }
    void ShowWithBeep() override {}
    void Clear() override { bolNewRows_ = false; }

private:
    std::ostream& out_;
    const TextVariables& texts_;
    bool bolNewRows_ = false;
};

}  // namespace quillmark
