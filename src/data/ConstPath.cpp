/*
 * Holds the one definition of the key that ConstPath.h declares extern.
 */
#include "data/ConstPath.h"

namespace ringside {

const char ConstPath::encryptKey[] = RINGSIDE_SAVE_KEY;

}  // namespace ringside
