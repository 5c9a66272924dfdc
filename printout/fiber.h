#pragma once
// A function run on a stack of its own, on the calling thread, that can stop
// halfway (suspend) and go on later (resume): the preview lays a document out
// page by page as the pages are asked for, while the document itself is one
// ordinary function that draws from its first page to its last. Nothing runs
// at the same time as anything else, so the document may use widgets, fonts
// and the model as on the window thread it is on.
//
// Leaving a stack halfway is safe only while nothing on it is tied to the
// thread's other state, so the fiber refuses to stop, and simply runs on,
// while
// - an event loop entered on its stack is running (a message box the
//   document opened): the thread's loops must end in the order they began;
// - an exception is being handled or unwinds on its stack: the runtime
//   keeps those per thread, not per stack.
// A fiber that has not finished is unwound when it is destroyed: its
// suspend() throws, and the body's stack unwinds as it would for an error.
// Destroying a fiber while it runs (from its own body) stops the program
// with a message rather than freeing the stack it runs on; resuming one that
// runs, or from another thread, throws std::logic_error.
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

class TFiber {
public:
    explicit TFiber(std::function<void()> body, std::size_t stackSize = kDefaultStackSize);
    ~TFiber();
    TFiber(const TFiber&) = delete;
    TFiber& operator=(const TFiber&) = delete;

    // Runs the body until it suspends or returns. What the body threw is
    // thrown here, once.
    void resume();
    // From inside the body: back to the caller of resume(), true once
    // resumed again; false, at once, when the fiber may not stop here (see
    // above) or the call is not on its stack. Throws to unwind the body
    // when the fiber is being destroyed.
    bool suspend();

    bool started() const { return started_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }

    // As large as a thread's stack: the document may open a message box.
    static constexpr std::size_t kDefaultStackSize = 8u << 20;

private:
    struct Context;
    struct Unwind {};
    static void entry(unsigned high, unsigned low);
    void run();
    void switchIn();
    bool maySuspend() const;

    std::function<void()> body_;
    Context* context_;
    void* stack_ = nullptr;
    std::size_t mapped_ = 0;
    std::thread::id thread_;
    std::exception_ptr failure_;
    bool started_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool unwinding_ = false;
};
