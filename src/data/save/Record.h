#pragma once

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A save record is plain data with a Boost.Describe field list, whose order is the order in the file.
namespace ringside {

/// The one field of a list file's container. It is written as null until it is given a list.
template <class Item>
using RecordList = std::optional<std::vector<std::shared_ptr<Item>>>;

/// Shared records by key, in insertion order.
template <class Item>
using RecordMap = tsl::ordered_map<int, std::shared_ptr<Item>>;

/// The records of one save file; null until the file is first read.
template <class Item>
using SaveMap = std::shared_ptr<RecordMap<Item>>;

/// The records of one save file by outer and then inner key; null until the file is first read.
template <class Item>
using TwoLevelSaveMap = std::shared_ptr<tsl::ordered_map<int, RecordMap<Item>>>;

}  // namespace ringside
