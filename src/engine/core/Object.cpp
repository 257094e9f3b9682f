#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

#include <sanitizer/asan_interface.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace ringside {
namespace {

// Channel names join two ids without a separator, which is only unambiguous while all ids are equally long.
constexpr int kFirstInstanceId = 100'000'000;

int NextInstanceId() {
    static int next = kFirstInstanceId;
    return next++;
}

/// Free anchors are kept in a list through their own places, newest first. Objects live on the game's thread alone.
/// A free place is poisoned for the address sanitizer, which then catches a use of an anchor after its last handle.
class AnchorPool {
public:
    detail::Anchor* Take(Object* object) {
        if (!m_free) Grow();
        Place* place = m_free;
        ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
        m_free = place->next;
        return new (&place->anchor) detail::Anchor{object, 1};
    }

    void Give(detail::Anchor* anchor) {
        Place* place = reinterpret_cast<Place*>(anchor);
        place->next = m_free;
        m_free = place;
        ASAN_POISON_MEMORY_REGION(place, sizeof(Place));
    }

private:
    union Place {
        detail::Anchor anchor;
        Place* next;
    };
    static constexpr std::size_t kPlacesPerBlock = 2048;

    void Grow() {
        Place* block = m_blocks.emplace_back(std::make_unique<Place[]>(kPlacesPerBlock)).get();
        for (std::size_t i = kPlacesPerBlock; i-- > 0;) Give(&block[i].anchor);
    }

    Place* m_free = nullptr;
    std::vector<std::unique_ptr<Place[]>> m_blocks;
};

// Never destroyed, as handles in static storage may let go of their anchors after everything else has ended.
AnchorPool& Anchors() {
    static AnchorPool* const pool = new AnchorPool;
    return *pool;
}

}  // namespace

Object::Object() : m_anchor(detail::NewAnchor(this)), m_instanceId(NextInstanceId()) {}

Object::~Object() {
    m_anchor->object = nullptr;
    if (--m_anchor->references == 0) detail::FreeAnchor(m_anchor);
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
    FreeAnchor(m_anchor);
}

Anchor* NewAnchor(Object* object) {
    return Anchors().Take(object);
}

void FreeAnchor(Anchor* anchor) {
    Anchors().Give(anchor);
}

void ThrowGone(const std::type_info& handle) {
    throw std::logic_error(TypeName(handle) + " was used, but it is empty or its object is gone");
}

}  // namespace detail
}  // namespace ringside
