// The presentation and media values: toner saver, colour fidelity and the
// presentation control.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Here the default is 255 and not 0, as 0 is a real setting that turns the mode off.
constexpr ValueName kTonerSaverNames[] = {
    {0, txtDeactivated},
    {1, txtActivated},
    {255, txtDefault},
};

constexpr ValueName kColorExceptionNames[] = {
    {1, txtStop2},
};

// ColorCont names only 1, so any other number, 0 included, reads as continue. ColorSubst has no
// names at all, so its line shows the same text whatever the number is; a second meaning would
// need a names table.
constexpr FieldLine kLines[] = {
    {.element = "ViewData", .label = txtIntendedForViewing, .form = Flag},
    {.element = "IndexData", .label = txtIntendedForIndexing, .form = Flag},
    {.element = "TonerSaver", .label = txtTonerSaverMode, .names = kTonerSaverNames},
    {.element = "ColorCont", .label = txtColorExceptionRule, .names = kColorExceptionNames, .form = NamedOrText,
     .otherText = txtContinue},
    {.element = "Notification", .label = txtReportError, .form = Flag},
    {.element = "ColorSubst", .label = txtSubstituteMissingColorWith, .form = NamedOrText, .otherText = txtAnyColor},
};

}  // namespace

std::span<const FieldLine> PresentationValueLines() { return kLines; }

}  // namespace quillmark
