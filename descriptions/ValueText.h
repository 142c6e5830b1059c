// Texts that the description tables give as data: a sequence of pieces, each
// a text variable of the analysis texts or a literal that is the same in
// every language, such as {txtCharacterString, " / Global Resource Identifier (GRIC)"}
// or {": 1:1 (1 ", txtPoint, " = 1 ", txtPel, ")"}.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "settings/vocabulary/TextVariable.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

class TextPiece {
public:
    constexpr TextPiece() = default;
    constexpr TextPiece(TextVariable variable) : variable_(variable), isVariable_(true) {}  // NOLINT
    constexpr TextPiece(const char* literal) : literal_(literal) {}                        // NOLINT
    constexpr TextPiece(std::string_view literal) : literal_(literal) {}                   // NOLINT

    constexpr bool IsVariable() const { return isVariable_; }
    constexpr TextVariable Variable() const { return variable_; }
    constexpr std::string_view Literal() const { return literal_; }
    std::string_view Resolve(const TextVariables& texts) const { return isVariable_ ? texts[variable_] : literal_; }

private:
    TextVariable variable_{};
    std::string_view literal_;
    bool isVariable_ = false;
};

class ValueText {
public:
    static constexpr std::size_t kMaxPieces = 5;

    // The empty text.
    constexpr ValueText() = default;
    constexpr ValueText(TextVariable variable) : ValueText({TextPiece(variable)}) {}  // NOLINT
    constexpr ValueText(const char* literal) : ValueText({TextPiece(literal)}) {}     // NOLINT
    constexpr ValueText(std::initializer_list<TextPiece> pieces)
    {
        for (const TextPiece& piece : pieces) {
            if (count_ == kMaxPieces)
                throw "ValueText: too many pieces";  // a compile-time error in a constant table
            pieces_[count_++] = piece;
        }
    }

    constexpr bool IsEmpty() const { return count_ == 0; }
    // True when the text begins with a literal ": ": it follows a label
    // directly, without a further ": " between them.
    constexpr bool FollowsLabelDirectly() const
    {
        return count_ > 0 && !pieces_[0].IsVariable() && pieces_[0].Literal().starts_with(": ");
    }
    // The text in the language of `texts`.
    std::string Compose(const TextVariables& texts) const
    {
        std::string text;
        for (std::size_t i = 0; i < count_; ++i)
            text += pieces_[i].Resolve(texts);
        return text;
    }

private:
    std::array<TextPiece, kMaxPieces> pieces_{};
    std::size_t count_ = 0;
};

}  // namespace quillmark
