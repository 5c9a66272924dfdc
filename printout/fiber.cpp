#include "printout/fiber.h"

#include <QThread>
#include <QtGlobal>
#include <cerrno>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <system_error>
#include <ucontext.h>
#include <unistd.h>

// The address sanitizer must be told when the stack changes, or it takes
// the other stack's frames for overflows.
#if defined(__SANITIZE_ADDRESS__)
#define YPX_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YPX_FIBER_ASAN 1
#endif
#endif
#ifdef YPX_FIBER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

struct TFiber::Context {
    ucontext_t fiber{};
    ucontext_t caller{};
    // The stack of whoever resumed the fiber, for the sanitizer.
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
    // The thread's state when the fiber was resumed: it may stop only with
    // the same state, so that what it leaves behind is only its own stack.
    int loopLevel = 0;
    int uncaught = 0;
    std::exception_ptr handled;
};

namespace {

std::size_t pageSize()
{
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? std::size_t(size) : 4096;
}

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// The fiber whose stack the thread is on; null on the thread's own.
thread_local TFiber* tCurrent = nullptr;

// An unwinding body that will not end: each of these resumes ends at the
// body's end or at its next suspend, which throws again.
constexpr int kUnwindTries = 1000;

} // namespace

TFiber::TFiber(std::function<void()> body, std::size_t stackSize)
    : body_(std::move(body)), context_(new Context), thread_(std::this_thread::get_id())
{
    const std::size_t page = pageSize();
    const std::size_t usable = (stackSize + page - 1) / page * page;
    // Pages are taken only as the stack grows into them; the lowest one is
    // made inaccessible, so that an overflow stops at once instead of
    // writing over other memory. A stack without that page is not used.
    mapped_ = usable + page;
    stack_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                  -1, 0);
    if (stack_ == MAP_FAILED) {
        delete context_;
        throw std::bad_alloc();
    }
    if (mprotect(stack_, page, PROT_NONE) != 0) {
        const int error = errno;
        munmap(stack_, mapped_);
        delete context_;
        throw std::system_error(error, std::generic_category(), "mprotect");
    }
    if (getcontext(&context_->fiber) != 0) {
        munmap(stack_, mapped_);
        delete context_;
        throw std::runtime_error("getcontext");
    }
    context_->fiber.uc_stack.ss_sp = static_cast<char*>(stack_) + page;
    context_->fiber.uc_stack.ss_size = usable;
    context_->fiber.uc_link = nullptr;
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&context_->fiber, reinterpret_cast<void (*)()>(&TFiber::entry), 2, unsigned(self >> 32),
                unsigned(self & 0xffffffffu));
}

TFiber::~TFiber()
{
    // Its own body, or a fiber it resumed, is destroying it: the stack it
    // would free is in use.
    if (running_)
        qFatal("TFiber: destroyed while it runs");
    if (started_ && !finished_) {
        unwinding_ = true;
        for (int i = 0; i < kUnwindTries && !finished_; ++i)
            switchIn();
        if (!finished_)
            qFatal("TFiber: the body does not end when unwound");
    }
    munmap(stack_, mapped_);
    delete context_;
}

void TFiber::entry(unsigned high, unsigned low)
{
    auto* self = reinterpret_cast<TFiber*>((std::uintptr_t(high) << 32) | std::uintptr_t(low));
#ifdef YPX_FIBER_ASAN
    __sanitizer_finish_switch_fiber(nullptr, &self->context_->callerBottom, &self->context_->callerSize);
#endif
    self->run();
}

void TFiber::run()
{
    try {
        body_();
    } catch (const Unwind&) {
    } catch (...) {
        if (!unwinding_)
            failure_ = std::current_exception();
    }
    finished_ = true;
    // The last way out: the fiber's stack is not come back to.
#ifdef YPX_FIBER_ASAN
    __sanitizer_start_switch_fiber(nullptr, context_->callerBottom, context_->callerSize);
#endif
    setcontext(&context_->caller);
}

void TFiber::switchIn()
{
    started_ = true;
    running_ = true;
    context_->loopLevel = loopLevel();
    context_->uncaught = std::uncaught_exceptions();
    context_->handled = std::current_exception();
    TFiber* const outer = tCurrent;
    tCurrent = this;
#ifdef YPX_FIBER_ASAN
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, context_->fiber.uc_stack.ss_sp, context_->fiber.uc_stack.ss_size);
#endif
    swapcontext(&context_->caller, &context_->fiber);
#ifdef YPX_FIBER_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
    tCurrent = outer;
    context_->handled = nullptr;
    running_ = false;
}

void TFiber::resume()
{
    if (std::this_thread::get_id() != thread_)
        throw std::logic_error("TFiber: resumed on another thread");
    if (running_)
        throw std::logic_error("TFiber: resumed while it runs");
    if (finished_)
        return;
    switchIn();
    if (failure_) {
        std::exception_ptr failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

bool TFiber::maySuspend() const
{
    return loopLevel() == context_->loopLevel && std::uncaught_exceptions() == context_->uncaught
           && std::current_exception() == context_->handled;
}

bool TFiber::suspend()
{
    // Only from its own stack: a fiber this one resumed cannot stop it.
    if (tCurrent != this)
        return false;
    if (unwinding_ && maySuspend())
        throw Unwind{};
    if (!maySuspend())
        return false;
#ifdef YPX_FIBER_ASAN
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, context_->callerBottom, context_->callerSize);
#endif
    swapcontext(&context_->fiber, &context_->caller);
#ifdef YPX_FIBER_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, &context_->callerBottom, &context_->callerSize);
#endif
    if (unwinding_)
        throw Unwind{};
    return true;
}
