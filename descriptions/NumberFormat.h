// The number patterns live with the decoder, whose content texts use them too.
#pragma once

#include "decoder/NumberFormat.h"
