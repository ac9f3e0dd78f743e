// A person's way through the running program, written as steps: each step
// waits until its window is ready, then acts. The steps run from the event
// loop, so a step may open a modal window (whose own loop runs the next
// steps) and the program's main loop runs as it does for people. A step that
// is never ready fails the test; then every window still open is cancelled
// and the main window closed, so that the program ends.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vt::test {

class GuiWalk : public QObject {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    // Cancels what is open once a step is stuck: a modal window first, then the main window.
    explicit GuiWalk(std::function<bool()> cancelTopmost) : cancelTopmost_(std::move(cancelTopmost)) {}

    void Then(std::string what, Ready ready, Act act) {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    }
    // Runs `answer` again and again until `done` holds; `answer` tells
    // whether it found something to answer (the step's patience starts anew).
    void Repeat(std::string what, Ready done, std::function<bool()> answer) {
        steps_.push_back({std::move(what), nullptr, nullptr, std::move(done), std::move(answer)});
    }
    void Start() {
        clock_.start();
        Poll();
    }
    bool Finished() const { return steps_.empty() && !stuck_; }
    std::size_t StepsLeft() const { return steps_.size(); }

private:
    struct Step {
        std::string what;
        Ready ready;
        Act act;
        Ready done;  // set for a repeated step
        std::function<bool()> answer;
    };
    static constexpr int kPollMs = 5;
    static constexpr int kPatienceMs = 15000;

    void Poll() { QTimer::singleShot(kPollMs, this, [this] { Next(); }); }

    // Runs a step's action. Input helpers let Qt process events, which runs
    // the next polls; those wait until the action ends, unless a modal window
    // opened since (a running action's code waits in its loop, and the next
    // steps belong there).
    template <class Fn>
    auto Acting(Fn&& action) {
        acting_.push_back(QApplication::activeModalWidget());
        struct Done {
            std::vector<QWidget*>& stack;
            ~Done() { stack.pop_back(); }
        } done{acting_};
        return action();
    }

    void Next() {
        if (std::find(acting_.begin(), acting_.end(), QApplication::activeModalWidget()) != acting_.end()) {
            return Poll();
        }
        if (stuck_) return BailOut();
        if (steps_.empty()) return;
        Step& step = steps_.front();
        if (step.done) {
            if (step.done()) {
                steps_.pop_front();
                clock_.restart();
                return Poll();
            }
            if (clock_.elapsed() > kPatienceMs) return Stuck(step.what);
            // The next poll first: the answer may run a modal loop, which goes on polling.
            Poll();
            const std::function<bool()> answer = step.answer;
            if (Acting(answer)) clock_.restart();
            return;
        }
        if (!step.ready()) {
            if (clock_.elapsed() > kPatienceMs) return Stuck(step.what);
            return Poll();
        }
        Act act = std::move(step.act);
        steps_.pop_front();
        clock_.restart();
        Poll();
        Acting(act);
    }

    void Stuck(const std::string& what) {
        ADD_FAILURE() << "The walk got stuck at: " << what;
        stuck_ = true;
        BailOut();
    }

    void BailOut() {
        if (cancelTopmost_()) Poll();
    }

    std::deque<Step> steps_;
    std::vector<QWidget*> acting_;  // the modal window at the start of each running action
    std::function<bool()> cancelTopmost_;
    QElapsedTimer clock_;
    bool stuck_ = false;
};

}  // namespace vt::test
