#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespaces.h"

namespace ringside::Tools {

/// The cipher of the save files: XXTEA over the whole file, whose last word holds the text's length.
/// It keeps saves from casual editing and is no protection beyond that.
class XXTEAHelper {
public:
    using Words = std::vector<std::uint32_t>;

    /// The key is ASCII and counts by its UTF-16LE bytes, up to eight characters. Empty data stays empty.
    static std::string Encrypt(std::string_view data, std::string_view key);
    /// Nothing when the length word does not fit the data, as after damage or with another key.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);

    static Words Encrypt(Words v, Words k);
    static Words Decrypt(Words v, Words k);

    static Words ToUInt32Array(std::string_view data, bool includeLength);
    static std::optional<std::string> ToByteArray(const Words& data, bool includeLength);
};

}  // namespace ringside::Tools
