// A small persistent pool: its threads sleep between groups, wake once per
// group and take the matches by an atomic ticket, so a slow match does not
// hold the others back.

#include "matchday/match_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tornelio {

namespace {

class MatchPool {
 public:
  explicit MatchPool(int threads) {
    for (int i = 1; i < threads; ++i)
      workers_.emplace_back([this] { Serve(); });
  }

  ~MatchPool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
      t.join();
  }

  MatchPool(const MatchPool&) = delete;
  MatchPool& operator=(const MatchPool&) = delete;

  int Threads() const { return static_cast<int>(workers_.size()) + 1; }

  // The caller takes matches too and waits only for the matches taken:
  // a thread the machine does not run in time finds the group over and
  // goes back to sleep.
  void Run(int count, const std::function<void(int)>& fn) {
    std::lock_guard caller(runMutex_);  // one group at a time
    std::uint32_t generation = 0;
    {
      std::lock_guard lock(mutex_);
      job_ = &fn;
      count_ = count;
      done_ = 0;
      failure_ = nullptr;
      generation = ++generation_;
      tickets_.store(std::uint64_t{generation} << 32, std::memory_order_release);
    }
    wake_.notify_all();
    Work(generation, fn, count);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return done_ == count; });
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Ticket i plays match Spread(i): neighbouring matches share cache lines
  // of the day's tables (the end of one match record, the start of the
  // next), so the matches taken at the same time are half a group apart.
  static int Spread(int ticket, int count) {
    const int half = (count + 1) / 2;
    return ticket % 2 == 0 ? ticket / 2 : half + ticket / 2;
  }

  // Takes the tickets of `generation` (high word: the group, low word: the
  // next match) until none is left or a later group has begun.
  void Work(std::uint32_t generation, const std::function<void(int)>& job, int count) {
    std::uint64_t seen = tickets_.load(std::memory_order_acquire);
    for (;;) {
      if (seen >> 32 != generation) return;
      const auto ticket = static_cast<int>(seen & 0xffffffffu);
      if (ticket >= count) return;
      if (!tickets_.compare_exchange_weak(seen, seen + 1, std::memory_order_acq_rel)) continue;
      try {
        job(Spread(ticket, count) + 1);
      } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
      std::lock_guard lock(mutex_);
      if (++done_ == count) finished_.notify_one();
      seen = tickets_.load(std::memory_order_acquire);
    }
  }

  void Serve() {
    std::uint32_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      const std::function<void(int)>* job = job_;
      const int count = count_;
      lock.unlock();
      Work(seen, *job, count);
      lock.lock();
    }
  }

  std::vector<std::thread> workers_;
  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::uint32_t generation_ = 0;
  bool stop_ = false;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int done_ = 0;
  std::atomic<std::uint64_t> tickets_{0};
  std::exception_ptr failure_;
};

int MatchMachineCores() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::mutex& MatchPoolMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<MatchPool>& SharedMatchPool() {
  static std::shared_ptr<MatchPool> pool;
  return pool;
}

int& WantedMatchThreads() {
  static int wanted = 0;
  return wanted;
}

int MatchThreadsFor(int wanted) {
  return wanted > 0 ? wanted : MatchMachineCores();
}

}  // namespace

void SetMatchThreads(int count) {
  std::lock_guard lock(MatchPoolMutex());
  WantedMatchThreads() = count;
  if (SharedMatchPool() && SharedMatchPool()->Threads() != MatchThreadsFor(count))
    SharedMatchPool().reset();
}

int MatchThreads() {
  std::lock_guard lock(MatchPoolMutex());
  return MatchThreadsFor(WantedMatchThreads());
}

void ForEachMatch(int count, const std::function<void(int)>& fn) {
  std::shared_ptr<MatchPool> pool;  // kept alive should the setting change meanwhile
  {
    std::lock_guard lock(MatchPoolMutex());
    const int threads = MatchThreadsFor(WantedMatchThreads());
    if (threads > 1 && count > 1) {
      if (!SharedMatchPool()) SharedMatchPool() = std::make_shared<MatchPool>(threads);
      pool = SharedMatchPool();
    }
  }
  if (pool == nullptr) {
    for (int i = 1; i <= count; ++i)
      fn(i);
    return;
  }
  pool->Run(count, fn);
}

}  // namespace tornelio
