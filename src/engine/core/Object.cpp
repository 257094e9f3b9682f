#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

#include <stdexcept>

namespace ringside {
namespace {

// Channel names join two ids without a separator, which is only unambiguous while all ids are equally long.
constexpr int kFirstInstanceId = 100'000'000;

int NextInstanceId() {
    static int next = kFirstInstanceId;
    return next++;
}

}  // namespace

Object::Object() : m_anchor(new detail::Anchor{this, 1}), m_instanceId(NextInstanceId()) {}

Object::~Object() {
    m_anchor->object = nullptr;
    if (--m_anchor->references == 0) delete m_anchor;
}

namespace detail {

Link::Link(const Object* object) : m_anchor(object ? object->m_anchor : nullptr) {
    if (m_anchor) ++m_anchor->references;
}

void Link::Retire() const {
    if (!Target()) return;
    std::unique_ptr<Object> object{std::exchange(m_anchor->object, nullptr)};
    if (Runtime::Exists()) Runtime::Current().FreeLater(std::move(object));
}

void Link::Free() {
    delete m_anchor;
}

void ThrowGone(const std::type_info& handle) {
    throw std::logic_error(TypeName(handle) + " was used, but it is empty or its object is gone");
}

}  // namespace detail
}  // namespace ringside
