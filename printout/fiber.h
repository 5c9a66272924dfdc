#pragma once
// A function run on a stack of its own, on the calling thread, that can stop
// halfway (suspend) and go on later (resume): the preview lays a document out
// page by page as the pages are asked for, while the document itself is one
// ordinary function that draws from its first page to its last. Nothing runs
// at the same time as anything else, so the document may use widgets, fonts
// and the model as on the window thread it is on.
#include <cstddef>
#include <exception>
#include <functional>

class TFiber {
public:
    explicit TFiber(std::function<void()> body, std::size_t stackSize = kDefaultStackSize);
    // Only a fiber that is not running may be destroyed. One that has not
    // finished is dropped without unwinding its stack: its owner makes the
    // body return first (the page sink throws when told to stop).
    ~TFiber();
    TFiber(const TFiber&) = delete;
    TFiber& operator=(const TFiber&) = delete;

    // Runs the body until it suspends or returns. What the body threw is
    // thrown here, once.
    void resume();
    // From inside the body: back to the caller of resume().
    void suspend();

    bool started() const { return started_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }

    // As large as a thread's stack: the document may open a message box.
    static constexpr std::size_t kDefaultStackSize = 8u << 20;

private:
    struct Context;
    static void entry(unsigned high, unsigned low);
    void run();

    std::function<void()> body_;
    Context* context_;
    void* stack_ = nullptr;
    std::size_t mapped_ = 0;
    std::exception_ptr failure_;
    bool started_ = false;
    bool running_ = false;
    bool finished_ = false;
};
