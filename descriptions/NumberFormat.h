// The number formats live with the decoder, which writes some numbers into
// its content texts itself.
#pragma once

#include "decoder/NumberFormat.h"
