#include "scenario/SetUp.h"

#include "engine/core/Fields.h"

namespace ringside::SetUp {

void Give(Playthrough&, Words& words) {
    RejectField(words.Text(), "something to give");
}

void Open(Playthrough&, Words& words) {
    RejectField(words.Text(), "a form");
}

BigInteger Figure(std::string_view name) {
    RejectField(name, "a condition");
}

std::string Help() {
    return "";
}

}  // namespace ringside::SetUp
