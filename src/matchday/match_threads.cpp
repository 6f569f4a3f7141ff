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

  void Run(int count, const std::function<void(int)>& fn) {
    std::lock_guard caller(runMutex_);  // one group at a time
    {
      std::lock_guard lock(mutex_);
      job_ = &fn;
      count_ = count;
      next_.store(0, std::memory_order_relaxed);
      busy_ = static_cast<int>(workers_.size());
      failure_ = nullptr;
      ++generation_;
    }
    wake_.notify_all();
    Work();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Ticket i plays match Spread(i): neighbouring matches share cache lines
  // of the day's tables (the end of one match record, the start of the
  // next), so the matches taken at the same time are half a group apart.
  int Spread(int ticket) const {
    const int half = (count_ + 1) / 2;
    return ticket % 2 == 0 ? ticket / 2 : half + ticket / 2;
  }

  void Work() {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
      try {
        (*job_)(Spread(i) + 1);
      } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
    }
  }

  void Serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      lock.unlock();
      Work();
      lock.lock();
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  std::vector<std::thread> workers_;
  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::uint64_t generation_ = 0;
  bool stop_ = false;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;
  std::exception_ptr failure_;
};

int MachineCores() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::mutex& PoolMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<MatchPool>& Pool() {
  static std::shared_ptr<MatchPool> pool;
  return pool;
}

int& WantedThreads() {
  static int wanted = 0;
  return wanted;
}

int ThreadsFor(int wanted) {
  return wanted > 0 ? wanted : MachineCores();
}

}  // namespace

void SetMatchThreads(int count) {
  std::lock_guard lock(PoolMutex());
  WantedThreads() = count;
  if (Pool() && Pool()->Threads() != ThreadsFor(count)) Pool().reset();
}

int MatchThreads() {
  std::lock_guard lock(PoolMutex());
  return ThreadsFor(WantedThreads());
}

void ForEachMatch(int count, const std::function<void(int)>& fn) {
  std::shared_ptr<MatchPool> pool;  // kept alive should the setting change meanwhile
  {
    std::lock_guard lock(PoolMutex());
    const int threads = ThreadsFor(WantedThreads());
    if (threads > 1 && count > 1) {
      if (!Pool()) Pool() = std::make_shared<MatchPool>(threads);
      pool = Pool();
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
