// The coordinate table's read-back.
#include "shell/app/tfinter.h"

namespace vs {

void TFInter::B3Click() {}

}  // namespace vs
