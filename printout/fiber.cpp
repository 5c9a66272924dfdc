#include "printout/fiber.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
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
};

namespace {

std::size_t pageSize()
{
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? std::size_t(size) : 4096;
}

} // namespace

TFiber::TFiber(std::function<void()> body, std::size_t stackSize) : body_(std::move(body)), context_(new Context)
{
    const std::size_t page = pageSize();
    const std::size_t usable = (stackSize + page - 1) / page * page;
    // Pages are taken only as the stack grows into them; the lowest one is
    // left unmapped, so that an overflow stops at once instead of writing
    // over other memory.
    mapped_ = usable + page;
    stack_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                  -1, 0);
    if (stack_ == MAP_FAILED) {
        delete context_;
        throw std::bad_alloc();
    }
    mprotect(stack_, page, PROT_NONE);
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
    } catch (...) {
        failure_ = std::current_exception();
    }
    finished_ = true;
    // The last way out: the fiber's stack is not come back to.
#ifdef YPX_FIBER_ASAN
    __sanitizer_start_switch_fiber(nullptr, context_->callerBottom, context_->callerSize);
#endif
    setcontext(&context_->caller);
}

void TFiber::resume()
{
    if (running_ || finished_)
        return;
    started_ = true;
    running_ = true;
#ifdef YPX_FIBER_ASAN
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, context_->fiber.uc_stack.ss_sp, context_->fiber.uc_stack.ss_size);
#endif
    swapcontext(&context_->caller, &context_->fiber);
#ifdef YPX_FIBER_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
    running_ = false;
    if (failure_) {
        std::exception_ptr failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void TFiber::suspend()
{
    if (!running_)
        return;
#ifdef YPX_FIBER_ASAN
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, context_->callerBottom, context_->callerSize);
#endif
    swapcontext(&context_->fiber, &context_->caller);
#ifdef YPX_FIBER_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, &context_->callerBottom, &context_->callerSize);
#endif
}
