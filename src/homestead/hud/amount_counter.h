#pragma once

#include "engine/kit/kit.h"

namespace brim::homestead {

// Writes an amount under its picture. The label's parent, which holds the two, shows only while there is some.
void ShowAmount(ui::Label& label, double amount);

}  // namespace brim::homestead
