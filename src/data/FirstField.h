#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/list.hpp>
#include <type_traits>

namespace ringside {

/// The first described field of a record: the key of a row or item, or the list of a container.
template <class Record>
auto& FirstField(Record& record) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    return record.*boost::mp11::mp_front<Fields>::pointer;
}

}  // namespace ringside
