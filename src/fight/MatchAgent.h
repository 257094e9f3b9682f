#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class PlayerEntity;

/// The rules of one bout: when it starts, whose turn it is, which taps count, who wins and what the purse is. It moves
/// nothing itself, and speaks to the fighters, the referee and the floor over the bus.
class MatchAgent final : public Object, public Listener {
public:
    /// Starts the bout. `bout` holds the ten items of Logic_CreateNormalMatchAgent, of which the rules need the rival
    /// (0), the player's fighter (1), the seconds (2), the player's power (6) and the referee (8).
    explicit MatchAgent(const Args& bout);

    /// Cancels its timers and stops listening.
    void Clear();
    /// The id that follows Logic_MatchNormalVictory when this bout is over.
    int EnemyId() const { return m_enemyId; }

private:
    static constexpr int kNoReferee = -1;

    void AddListeners();
    void BoxerTakePlace();
    void MatchCountBack();
    void StartCountDown();
    void EveryHandle(int id, int millisecondsLeft);
    void EndOfTheRound(const Args& arg);
    void PassOnHit(int victimId, const Args& arg) const;
    void ClickBoxerMatch();
    void enemyHpIsZero();
    Routine EndMatch();
    void HeavyAttack();
    void SecComplete();
    void BoxerDeath(const Args& arg);
    void RefereeArriveAtFallBoxer();
    void CountBackWordsComplete();
    void EndRefereedBout();
    void SetMatchMoney(const Args& arg);
    void StopFighters();
    void StopComplete(const Args& arg);
    void CancelTimers();

    bool HasReferee() const { return refereeInstanceId != kNoReferee; }
    bool PlayerWins() const { return enemyPower <= myBoxerPower; }
    Handle<PlayerEntity> Winner() const;
    int CountDownMilliseconds() const;
    std::string BoutChannel(std::string_view base) const { return Channel(base, m_enemyId, m_myBoxerId); }

    Handle<PlayerEntity> enemyEntity;
    Handle<PlayerEntity> myBoxerEntity;
    // The ids outlast the fighters, who are removed in the middle of the last messages.
    int m_enemyId = 0;
    int m_myBoxerId = 0;
    int refereeInstanceId = kNoReferee;

    BigInteger enemyPower = 1;
    BigInteger myBoxerPower;
    double countDown = 0;
    /// The milliseconds left, as last reported.
    int residue = 0;
    int takePlace = 0;

    int timeEvent = 0;
    int boxerDeathCountDown = 0;
    int lastOverTime = 0;

    bool isStart = false;
    bool heavyAttack = false;
    bool m_isKnockedOut = false;
    /// The purse has been decided, for whomever.
    bool gainMoney = false;
};

}  // namespace ringside
