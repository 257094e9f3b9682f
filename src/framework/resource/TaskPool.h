/*
 * Shares a fixed set of agents among a queue of tasks. An agent is owned by either m_FreeAgents or
 * m_WorkingAgents, and moves to the second when Update gives it a task and back through Free when
 * the task is done or removed. Tasks advance only while the owner keeps calling Update, and
 * Shutdown ends the pool with no agents and no tasks left.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/GameFrameworkException.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace ringside::GameFramework {

/// A piece of work in a TaskPool.
class ITask {
public:
    virtual ~ITask() = default;

    virtual int SerialId() const = 0;
    virtual bool Done() const = 0;
};

/// Carries out one task at a time.
template <class T>
class ITaskAgent : public Object {
public:
    // The pool dereferences this for working agents without a null check, so it must return the
    // task from Start until Reset.
    virtual std::shared_ptr<T> Task() const = 0;
    virtual void Initialize() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual void Start(std::shared_ptr<T> task) = 0;
    virtual void Reset() = 0;
};

/// Hands waiting tasks, oldest first, to free agents.
template <std::derived_from<ITask> T>
class TaskPool {
public:
    using Agent = ITaskAgent<T>;

    int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
    int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int WaitingTaskCount() const { return static_cast<int>(m_WaitingTasks.size()); }

    void AddAgent(Owned<Agent> agent) {
        if (!agent) ThrowMisuse("Task agent is invalid.");
        // Runs before the agent joins the pool, so one whose Initialize throws is never given a
        // task.
        agent->Initialize();
        m_FreeAgents.push_back(std::move(agent));
    }

    void AddTask(std::shared_ptr<T> task) { m_WaitingTasks.push_back(std::move(task)); }

    /// The task, whether it was waiting or under way; null when there is none.
    std::shared_ptr<T> RemoveTask(int serialId) {
        if (const auto waiting = std::ranges::find(m_WaitingTasks, serialId, &T::SerialId);
            waiting != m_WaitingTasks.end()) {
            // Copied out first, since erasing destroys the queue's own pointer.
            const std::shared_ptr<T> task = *waiting;
            m_WaitingTasks.erase(waiting);
            return task;
        }
        for (const Handle<Agent>& agent : Working()) {
            // The task is held here before Free resets the agent, so it outlives whatever Reset
            // lets go of.
            if (const std::shared_ptr<T> task = agent->Task(); task->SerialId() == serialId) {
                Free(*agent);
                return task;
            }
        }
        return nullptr;
    }

    void RemoveAllTasks() {
        m_WaitingTasks.clear();
        for (const Handle<Agent>& agent : Working()) Free(*agent);
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        for (const Handle<Agent>& agent : Working()) {
            // A task that finishes during agent->Update is noticed here in the next call, so its
            // agent is freed one update later.
            if (agent->Task()->Done()) {
                Free(*agent);
            } else {
                agent->Update(elapseSeconds, realElapseSeconds);
            }
        }
        // An agent freed at the end of a pass can serve the next one: with one agent and three
        // tasks that are done as soon as they start, all three run in this call.
        while (!m_FreeAgents.empty() && !m_WaitingTasks.empty()) {
            // The agent counts as working before Start runs, so RemoveTask and Free can already
            // find it from within Start.
            Agent& agent = *m_WorkingAgents.emplace_back(std::move(m_FreeAgents.back()));
            m_FreeAgents.pop_back();
            const std::shared_ptr<T> task = m_WaitingTasks.front();
            m_WaitingTasks.pop_front();
            agent.Start(task);
            if (task->Done()) Free(agent);
        }
    }

    void Shutdown() {
        for (; !m_FreeAgents.empty(); m_FreeAgents.pop_back()) m_FreeAgents.back()->Shutdown();
        // Working agents are shut down without a Reset, and their unfinished tasks are not handed
        // back.
        for (const Owned<Agent>& agent : m_WorkingAgents) agent->Shutdown();
        m_WorkingAgents.clear();
        m_WaitingTasks.clear();
    }

private:
    // A separate list to loop over, because Free erases from m_WorkingAgents and would invalidate
    // iterators into it.
    std::vector<Handle<Agent>> Working() const { return {m_WorkingAgents.begin(), m_WorkingAgents.end()}; }

    void Free(Agent& agent) {
        const auto place = std::ranges::find(m_WorkingAgents, &agent, &Owned<Agent>::Get);
        // An agent that was already freed, for instance by a RemoveTask during its Start, is not
        // reset or listed as free a second time.
        if (place == m_WorkingAgents.end()) return;
        agent.Reset();
        m_FreeAgents.push_back(std::move(*place));
        m_WorkingAgents.erase(place);
    }

    std::vector<Owned<Agent>> m_FreeAgents;
    std::vector<Owned<Agent>> m_WorkingAgents;
    std::deque<std::shared_ptr<T>> m_WaitingTasks;
};

}  // namespace ringside::GameFramework
