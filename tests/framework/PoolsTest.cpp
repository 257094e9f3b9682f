/*
 * Checks three kinds of pool: the generic object pools made through ObjectPoolManager, NormalPool,
 * which hands out nodes of a named resource, and SceneObjectPool, which reuses nodes by name. The
 * fixture adds the Coin resource and opens one NormalPool under `shelf` before a test body starts.
 * Tests move time with the clock, Wait or Step, since release order and expiry depend on it, and
 * use handles to see whether a node still exists.
 */
#include "framework/GameFrameworkException.h"
#include "framework/module/GameComponent.h"
#include "framework/pool/NormalPool.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/legacy/SceneObjectPool.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;

struct Thing : ObjectBase {
    Thing(const std::string& name, bool locked, int priority)
        : ObjectBase(name, Node::Create(name), locked, priority) {}
    void Release() override {}
};

class PoolsTest : public EngineTest {
protected:
    PoolsTest() {
        AddResource("Coin.xml", R"(<node name="Coin"/>)");
        coins.CreateObjectPool("Coins", 2, 180, shelf);
    }

    static ObjectPoolManager& Pools() { return *Utility::GetSystemModule<ObjectPoolManager>(); }
    static std::vector<std::string> Names(const ObjectPoolBase& pool) {
        std::vector<std::string> names;
        for (const ObjectInfo& info : pool.GetAllObjectInfos()) names.push_back(info.Name);
        return names;
    }

    Handle<Node> shelf = Node::Create("Shelf");
    NormalPool coins;
};

TEST_F(PoolsTest, ReleasesLowPriorityThenOldestButNeverLockedOrInUse) {
    auto& pool = Pools().CreateSingleSpawnObjectPool<Thing>();
    // The second that passes after each registration gives the objects different ages; without it
    // "old" and "new", equal in priority, could not be told apart.
    const auto add = [&](const char* name, bool locked, int priority, bool spawned) {
        pool.Register(Make<Thing>(name, locked, priority), spawned);
        clock->Advance(1);
    };
    add("locked", true, 0, false);
    add("busy", false, 0, true);
    add("old", false, 1, false);
    add("new", false, 1, false);
    add("low", false, 0, false);
    // Five objects must become four. Among those free to go, "low" has priority 0 against 1, so it
    // goes although it is the youngest. At capacity 3 the priorities tie and the older one goes.
    pool.SetCapacity(4);
    EXPECT_THAT(Names(pool), ElementsAre("locked", "busy", "old", "new"));
    pool.SetCapacity(3);
    EXPECT_THAT(Names(pool), ElementsAre("locked", "busy", "new"));
    pool.ReleaseAllUnused();
    EXPECT_THAT(Names(pool), ElementsAre("locked", "busy"));
    EXPECT_THROW(pool.SetCapacity(-1), GameFrameworkException);
}

TEST_F(PoolsTest, OnlyAMultiSpawnPoolSharesAnObject) {
    auto& single = Pools().CreateSingleSpawnObjectPool<Thing>({.name = "single"});
    auto& multi = Pools().CreateMultiSpawnObjectPool<Thing>({.name = "multi"});
    single.Register(Make<Thing>("a", false, 0), true);
    multi.Register(Make<Thing>("a", false, 0), true);
    EXPECT_EQ(single.Spawn("a"), nullptr);
    // Registering as spawned counts 1, Spawn makes it 2 and Unspawn brings it back to 1, so the
    // object is still in use.
    multi.Unspawn(multi.Spawn("a"));
    EXPECT_EQ(multi.GetAllObjectInfos().at(0).SpawnCount, 1);
}

TEST_F(PoolsTest, ReturnedInstanceComesBackUnderItsLastParentAndOnlyOnce) {
    Node& purse = Node::Create("Purse");
    Node* coin = coins.Spawn("Coin");
    coin->SetParent(&purse);
    coins.UnSpawn(coin);
    // The repeated return must change nothing. Were the coin shelved twice, both later spawns
    // would hand out the same node.
    coins.UnSpawn(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), shelf.Get());

    EXPECT_EQ(coins.Spawn("Coin"), coin);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), &purse);
    EXPECT_NE(coins.Spawn("Coin"), coin);
    EXPECT_EQ(coins.Spawn("Missing"), nullptr);
}

TEST_F(PoolsTest, IdleInstancesExpireAndTheRestGoWithThePool) {
    const Handle<Node> idle = coins.Spawn("Coin"), busy = coins.Spawn("Coin");
    coins.UnSpawn(idle);
    Wait(179);
    EXPECT_TRUE(idle);
    // The waits add up to 362 seconds, well past the 180 given to the pool, so only the fact of
    // expiry is pinned down, not its exact frame.
    Wait(183);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(busy);
    coins.DestroyObjectPool();
    Step();
    EXPECT_FALSE(busy || shelf);
}

TEST_F(PoolsTest, InstancesDestroyedFromOutsideGiveUpTheirPlaces) {
    // These instances vanish without UnSpawn. If they still counted, the coin returned next might
    // be released at the Step as one too many.
    for (int i = 0; i < 5; ++i) DestroyImmediate(coins.Spawn("Coin"));
    const Handle<Node> coin = coins.Spawn("Coin");
    coins.UnSpawn(coin);
    Step();
    EXPECT_TRUE(coin);
    // This time an idle instance is destroyed, and the next Spawn must not hand out the dead node.
    DestroyImmediate(coin);
    EXPECT_NE(coins.Spawn("Coin"), nullptr);
}

TEST_F(PoolsTest, MisuseNamesThePool) {
    using testing::ThrowsMessage;
    // The temporary is a different NormalPool object, so the clash shows that names are shared
    // between instances.
    EXPECT_THAT([&] { NormalPool{}.CreateObjectPool("Coins", 1, 1, shelf); },
                ThrowsMessage<GameFrameworkException>(
                    testing::StrEq("Already exist object pool 'GameFramework.ObjectPool.NormalObject.Coins'.")));
    // Before the first spawn, returning a foreign node passes quietly; after it, the same call
    // throws.
    coins.UnSpawn(shelf);
    coins.Spawn("Coin");
    EXPECT_THAT([&] { coins.UnSpawn(shelf); },
                ThrowsMessage<GameFrameworkException>(testing::StartsWith("Can not find")));
}

TEST_F(PoolsTest, SceneObjectsAreReusedByName) {
    SceneObjectPool& pool = SceneObjectPool::GetInstance();
    Node* coin = pool.GetObj("Coin", kUp, "");
    pool.RecycleObj(*coin);
    EXPECT_EQ(pool.GetObj("Coin", kRight, ""), coin);
    EXPECT_EQ(coin->Position(), kRight);
    EXPECT_EQ(pool.GetObj("Missing", kUp, ""), nullptr);
}

}  // namespace
}  // namespace ringside
