#include "platform/gl/SceneChanges.h"

#include "engine/render/Mesh.h"
#include "platform/gl/MeshPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace ringside {
namespace {

/// A pixel more on each side than the corners reach: a triangle covers the pixels whose centres lie within it.
constexpr int kRasterMargin = 1;

/// Mixes plain data into 64 bits, word by word.
class KeyMaker {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void Add(std::span<const T> values) {
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    /// A texture draws the same while its pixels do: it counts its changes.
    void Add(const std::shared_ptr<const Texture>& texture) {
        Add(texture.get());
        if (texture) Add(texture->changes.size() + texture->changesLetGo);
    }
    std::uint64_t Key() const { return m_key ^ (m_key >> 29); }

private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        std::uint64_t rest = 0;
        // An empty span may have no data at all.
        if (size > 0) std::memcpy(&rest, bytes, size);
        Mix(rest ^ (std::uint64_t{size} << 56));
    }
    void Mix(std::uint64_t word) {
        m_key = (m_key ^ word) * 0x100000001b3ULL;
        m_key ^= m_key >> 32;
    }

    std::uint64_t m_key = 0xcbf29ce484222325ULL;
};

/// Grows the box on the screen to take in a point of clip space; false where the point lies behind the camera.
struct ScreenBox {
    Vector2 low{std::numeric_limits<float>::infinity()};
    Vector2 high{-std::numeric_limits<float>::infinity()};
    bool behind = false;

    void Take(const Vector4& clip) {
        if (clip.w <= 0) {
            behind = true;
            return;
        }
        const Vector2 seen = Vector2{clip} / clip.w;
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    void TakeBox(const Matrix& toClip, Vector3 center, Vector3 half) {
        // Seen without perspective, as the club's camera sees, the corners lie around the image of the middle.
        if (toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] == 1) {
            const Vector2 middle{toClip * Vector4{center, 1}};
            const Vector2 reach = glm::abs(Vector2{toClip[0]}) * half.x + glm::abs(Vector2{toClip[1]}) * half.y +
                                  glm::abs(Vector2{toClip[2]}) * half.z;
            low = glm::min(low, middle - reach);
            high = glm::max(high, middle + reach);
            return;
        }
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) Take(toClip * Vector4{center + half * Vector3{x, y, z}, 1});
            }
        }
    }
    /// In pixels, `pad` more on each side in clip space, clamped to the picture.
    PixelArea OnPicture(const Frame& frame, Vector2 pad = {}) const {
        const PixelArea whole{0, 0, frame.width, frame.height};
        if (behind) return whole;
        if (!(low.x <= high.x && low.y <= high.y)) return {};
        const Vector2 size{frame.width, frame.height};
        const Vector2 from = (low - pad + 1.0f) * 0.5f * size;
        const Vector2 to = (high + pad + 1.0f) * 0.5f * size;
        // Far beyond the picture a float does not fit an int.
        const auto pixel = [](float at, int most, int margin) {
            return static_cast<int>(std::clamp(std::floor(at) + static_cast<float>(margin), 0.0f, float(most)));
        };
        const PixelArea area{pixel(from.x, frame.width, -kRasterMargin), pixel(from.y, frame.height, -kRasterMargin),
                             pixel(std::ceil(to.x), frame.width, kRasterMargin),
                             pixel(std::ceil(to.y), frame.height, kRasterMargin)};
        return area.Empty() ? PixelArea{} : area;
    }
};

/// All that a mesh draws with but the poses of its copies.
std::uint64_t StateKeyOf(const Frame& frame, const MeshDraw& draw) {
    KeyMaker key;
    key.Add(1);
    key.Add(draw.mesh.get());
    key.Add(draw.section);
    key.Add(draw.copies);
    key.Add(std::span{frame.palettes}.subspan(draw.firstColor, draw.mesh->colors.size()));
    key.Add(draw.shader);
    key.Add(draw.tint);
    key.Add(draw.texture);
    key.Add(draw.outline);
    key.Add(draw.flash);
    // The order of the surfaces seen through, and the sweep's place, follow the middle and the size.
    key.Add(draw.center);
    key.Add(draw.radius);
    key.Add(draw.mirrored);
    key.Add(draw.order);
    // The band of light runs on with the time.
    if (draw.shader == Shader::Sweep) key.Add(frame.time);
    return key.Key();
}

std::span<const Matrix> PosesOf(const Frame& frame, const MeshDraw& draw, int copy) {
    const std::size_t parts = draw.mesh->parts.size();
    return std::span{frame.poses}.subspan(draw.firstPose + copy * parts, parts);
}

std::uint64_t KeyOf(const Frame& frame, const MeshDraw& draw, std::uint64_t stateKey) {
    KeyMaker key;
    key.Add(stateKey);
    key.Add(std::span{frame.poses}.subspan(draw.firstPose, draw.copies * draw.mesh->parts.size()));
    return key.Key();
}

std::uint64_t StateKeyOf(const QuadBatch& batch) {
    KeyMaker key;
    key.Add(2);
    key.Add(batch.style.texture);
    key.Add(batch.style.order);
    key.Add(batch.style.depthTest);
    key.Add(batch.style.clip.has_value());
    if (batch.style.clip) key.Add(*batch.style.clip);
    return key.Key();
}

std::uint64_t KeyOf(const Quad& quad) {
    KeyMaker key;
    // Field by field: a corner's padding holds whatever it held.
    for (const QuadVertex& corner : quad) {
        key.Add(corner.position);
        key.Add(corner.uv);
        key.Add(corner.color);
        key.Add(std::array{corner.grey, corner.additive});
    }
    return key.Key();
}

/// What every draw of the scene is drawn with.
std::uint64_t SceneKeyOf(const Frame& frame) {
    KeyMaker key;
    key.Add(frame.width);
    key.Add(frame.height);
    key.Add(frame.background);
    key.Add(frame.view);
    key.Add(frame.projection);
    key.Add(frame.lighting);
    return key.Key();
}

long long Added(const PixelArea& a, const PixelArea& b) {
    return PixelArea::Joined(a, b).Pixels() - a.Pixels() - b.Pixels();
}

/// Joins areas that overlap, or whose join costs no more pixels than they do.
void JoinOverlapping(std::vector<PixelArea>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (!areas[i].Meets(areas[j]) && Added(areas[i], areas[j]) > 0) continue;
            areas[i] = PixelArea::Joined(areas[i], areas[j]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
            // What grew may now meet those passed over.
            j = i;
        }
    }
}

/// Joins the pair of areas that adds the fewest pixels.
void JoinCheapest(std::vector<PixelArea>& areas) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (Added(areas[i], areas[j]) < Added(areas[cheapest.first], areas[cheapest.second])) cheapest = {i, j};
        }
    }
    areas[cheapest.first] = PixelArea::Joined(areas[cheapest.first], areas[cheapest.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    JoinOverlapping(areas);
}

}  // namespace

PixelArea PixelArea::Widened(int pixels, int width, int height) const {
    if (Empty()) return {};
    return {std::max(lowX - pixels, 0), std::max(lowY - pixels, 0), std::min(highX + pixels, width),
            std::min(highY + pixels, height)};
}

PixelArea PixelArea::Joined(const PixelArea& a, const PixelArea& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.lowX, b.lowX), std::min(a.lowY, b.lowY), std::max(a.highX, b.highX), std::max(a.highY, b.highY)};
}

PixelArea SceneChanges::Reach(const Frame& frame, const MeshDraw& draw, std::optional<int> copy) {
    const Matrix toClip = frame.projection * frame.view;
    const std::vector<MeshPart>& parts = draw.mesh->parts;
    ScreenBox box;
    for (int each = copy.value_or(0); each < copy.value_or(draw.copies - 1) + 1; ++each) {
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const Matrix& pose = frame.poses[draw.firstPose + each * parts.size() + part];
            // A part that is not shown has no pose: its triangles shrink to nothing.
            if (pose == Matrix{0}) continue;
            // A mesh made without its parts' boxes may reach anywhere.
            if (parts[part].halfSize == Vector3{0}) return {0, 0, frame.width, frame.height};
            box.TakeBox(toClip * pose, parts[part].center, parts[part].halfSize);
        }
    }
    const Vector2 outline = draw.outline.a > 0 ? glm::abs(Vector2{MeshPainter::OutlineReach(frame)}) : Vector2{0};
    return box.OnPicture(frame, outline);
}

PixelArea SceneChanges::Reach(const Frame& frame, const QuadBatch& batch) {
    const Matrix toClip = frame.projection * frame.view;
    ScreenBox box;
    for (const Quad& quad : std::span{frame.quads}.subspan(batch.first, batch.count)) {
        for (const QuadVertex& corner : quad) box.Take(toClip * Vector4{corner.position, 1});
    }
    return box.OnPicture(frame);
}

void SceneChanges::Note(Scene& scene, std::uint64_t key, std::uint64_t stateKey, const PixelArea& area,
                        std::size_t triangles) {
    if (!area.Empty())
        scene.drawn.push_back({key, stateKey, area, scene.pieces.size(), scene.pieces.size(), triangles});
}

std::optional<std::vector<PixelArea>> SceneChanges::Since(const Frame& frame) {
    Scene scene{SceneKeyOf(frame), {}, {}, {}};
    m_meshAreas.assign(frame.meshes.size(), {});
    m_batchAreas.assign(frame.batches.size(), {});
    const Matrix toClip = frame.projection * frame.view;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        m_meshAreas[i] = Reach(frame, draw);
        const std::uint64_t stateKey = StateKeyOf(frame, draw);
        Note(scene, KeyOf(frame, draw, stateKey), stateKey, m_meshAreas[i],
             static_cast<std::size_t>(MeshPainter::TrianglesOf(draw)));
        scene.held.push_back(draw.mesh);
        if (draw.texture) scene.held.push_back(draw.texture);
        // Copies of one mesh may lie far apart: where they change, each changes its own pixels.
        if (m_meshAreas[i].Empty() || draw.copies == 1) continue;
        for (int copy = 0; copy < draw.copies; ++copy) {
            KeyMaker key;
            key.Add(PosesOf(frame, draw, copy));
            scene.pieces.push_back({key.Key(), Reach(frame, draw, copy)});
        }
        scene.drawn.back().endPiece = scene.pieces.size();
    }
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        const QuadBatch& batch = frame.batches[i];
        if (batch.style.space != QuadStyle::Space::World) continue;
        m_batchAreas[i] = Reach(frame, batch);
        const std::uint64_t stateKey = StateKeyOf(batch);
        KeyMaker key;
        key.Add(stateKey);
        const std::size_t firstPiece = scene.pieces.size();
        // Each quad of a batch is a piece of its own: most batches hold marks spread over the tower.
        for (const Quad& quad : std::span{frame.quads}.subspan(batch.first, batch.count)) {
            ScreenBox box;
            for (const QuadVertex& corner : quad) box.Take(toClip * Vector4{corner.position, 1});
            scene.pieces.push_back({KeyOf(quad), box.OnPicture(frame)});
            key.Add(scene.pieces.back().key);
        }
        if (m_batchAreas[i].Empty()) {
            scene.pieces.resize(firstPiece);
            continue;
        }
        scene.drawn.push_back({key.Key(), stateKey, m_batchAreas[i], firstPiece, scene.pieces.size(),
                               static_cast<std::size_t>(batch.count) * 2});
        if (batch.style.texture) scene.held.push_back(batch.style.texture);
    }
    std::optional<Scene> last = std::exchange(m_last, std::move(scene));
    const Scene& now = *m_last;
    if (!last || last->key != now.key) return std::nullopt;

    // Pairs each key of the scene before with one of the same in this one, through both sorted.
    const auto sorted = [](const Scene& of) {
        std::vector<std::size_t> order(of.drawn.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::ranges::sort(order, {}, [&](std::size_t i) { return of.drawn[i].key; });
        return order;
    };
    const std::vector<std::size_t> before = sorted(*last), after = sorted(now);
    std::vector<bool> keptBefore(before.size()), keptAfter(after.size());
    for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
        const std::uint64_t a = last->drawn[before[i]].key, b = now.drawn[after[j]].key;
        if (a == b) {
            keptBefore[before[i++]] = true;
            keptAfter[after[j++]] = true;
        } else {
            a < b ? ++i : ++j;
        }
    }
    // Still draws that changed places among themselves may cover each other the other way round.
    std::vector<std::uint64_t> stillBefore, stillAfter;
    const auto still = [](const Scene& of, const std::vector<bool>& kept, std::vector<std::uint64_t>& keys) {
        for (std::size_t i = 0; i < of.drawn.size(); ++i) {
            if (kept[i]) keys.push_back(of.drawn[i].key);
        }
    };
    still(*last, keptBefore, stillBefore);
    still(now, keptAfter, stillAfter);
    if (stillBefore != stillAfter) return std::nullopt;

    // A draw of copies or quads that changed but kept its state and its place among the others pairs with the one
    // before: only the pieces that moved, changed, came or went mark their pixels. Elsewhere it draws the same
    // fragments in the same order. Draws of one state pair in the order that they come.
    const auto changedPieces = [](const Scene& of, const std::vector<bool>& kept) {
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < of.drawn.size(); ++i) {
            if (!kept[i] && of.drawn[i].endPiece > of.drawn[i].firstPiece) changed.push_back(i);
        }
        std::ranges::stable_sort(changed, {}, [&](std::size_t i) { return of.drawn[i].stateKey; });
        return changed;
    };
    const std::vector<std::size_t> changedBefore = changedPieces(*last, keptBefore);
    const std::vector<std::size_t> changedAfter = changedPieces(now, keptAfter);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> pairBefore(last->drawn.size(), kNone), pairAfter(now.drawn.size(), kNone);
    for (std::size_t i = 0, j = 0; i < changedBefore.size() && j < changedAfter.size();) {
        const std::size_t b = changedBefore[i], a = changedAfter[j];
        const std::uint64_t sb = last->drawn[b].stateKey, sa = now.drawn[a].stateKey;
        if (sb == sa) {
            pairBefore[b] = a;
            pairAfter[a] = b;
            ++i;
            ++j;
        } else {
            sb < sa ? ++i : ++j;
        }
    }
    const auto sequence = [](const Scene& of, const std::vector<bool>& kept, const std::vector<std::size_t>& pair) {
        std::vector<std::uint64_t> keys;
        for (std::size_t i = 0; i < of.drawn.size(); ++i) {
            if (kept[i]) keys.push_back(of.drawn[i].key);
            // Told apart from a still draw's key.
            if (pair[i] != kNone) keys.push_back(~of.drawn[i].stateKey);
        }
        return keys;
    };
    if (sequence(*last, keptBefore, pairBefore) != sequence(now, keptAfter, pairAfter)) {
        std::ranges::fill(pairBefore, kNone);
        std::ranges::fill(pairAfter, kNone);
    }

    std::vector<PixelArea> areas;
    const auto pieceArea = [](const Scene& of, const Drawn& drawn, std::size_t piece) {
        return drawn.firstPiece + piece < drawn.endPiece ? of.pieces[drawn.firstPiece + piece].area : PixelArea{};
    };
    const auto mark = [&](const Scene& of, const std::vector<bool>& kept, const std::vector<std::size_t>& pair) {
        for (std::size_t i = 0; i < of.drawn.size(); ++i) {
            const Drawn& drawn = of.drawn[i];
            if (kept[i] || pair[i] != kNone) continue;
            if (drawn.firstPiece == drawn.endPiece) {
                areas.push_back(drawn.area);
                continue;
            }
            for (std::size_t piece = 0; piece < drawn.endPiece - drawn.firstPiece; ++piece) {
                areas.push_back(pieceArea(of, drawn, piece));
            }
        }
    };
    mark(*last, keptBefore, pairBefore);
    mark(now, keptAfter, pairAfter);
    for (std::size_t b = 0; b < pairBefore.size(); ++b) {
        if (pairBefore[b] == kNone) continue;
        const Drawn& before = last->drawn[b];
        const Drawn& after = now.drawn[pairBefore[b]];
        const std::size_t countBefore = before.endPiece - before.firstPiece;
        const std::size_t countAfter = after.endPiece - after.firstPiece;
        for (std::size_t piece = 0; piece < std::max(countBefore, countAfter); ++piece) {
            if (piece < countBefore && piece < countAfter &&
                last->pieces[before.firstPiece + piece].key == now.pieces[after.firstPiece + piece].key) {
                continue;
            }
            areas.push_back(pieceArea(*last, before, piece));
            areas.push_back(pieceArea(now, after, piece));
        }
    }

    std::erase_if(areas, [](const PixelArea& area) { return area.Empty(); });
    JoinOverlapping(areas);
    // What the areas hand the driver: each draws again every draw that meets it.
    const auto redrawn = [&] {
        std::size_t draws = 0, triangles = 0;
        for (const PixelArea& area : areas) {
            for (const Drawn& drawn : now.drawn) {
                if (!drawn.area.Meets(area)) continue;
                ++draws;
                triangles += drawn.triangles;
            }
        }
        return std::pair{draws, triangles};
    };
    // The picture's other triangles, the canvas's, count against the same budget.
    std::size_t sceneTriangles = 0, otherTriangles = 0;
    for (const Drawn& drawn : now.drawn) sceneTriangles += drawn.triangles;
    for (const QuadBatch& batch : frame.batches) {
        if (batch.style.space != QuadStyle::Space::World) otherTriangles += static_cast<std::size_t>(batch.count) * 2;
    }
    const std::size_t mostRedrawn = std::max(now.drawn.size(), kMostRedrawn);
    const std::size_t mostTriangles =
        std::max(sceneTriangles, kMostTriangles > otherTriangles ? kMostTriangles - otherTriangles : 0);
    const auto tooMuch = [&] {
        const auto [draws, triangles] = redrawn();
        return draws > mostRedrawn || triangles > mostTriangles;
    };
    while (areas.size() > 1 && (areas.size() > kMostAreas || tooMuch())) JoinCheapest(areas);
    long long pixels = 0;
    for (const PixelArea& area : areas) pixels += area.Pixels();
    if (static_cast<double>(pixels) > kMostShare * frame.width * frame.height) return std::nullopt;
    return areas;
}

}  // namespace ringside
