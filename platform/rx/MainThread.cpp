/*
 * Collects functions from any thread under one mutex and runs them in posting order on the thread
 * that drains. Drain swaps the whole list out and runs it unlocked, so the work may itself call
 * Post. An exception is reported on stderr and the remaining items still run.
 */
#include "platform/rx/MainThread.h"

#include <exception>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace rx {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
  // Starts as whichever thread first touches the queue, until BindToCurrentThread replaces it.
  std::thread::id mainId = std::this_thread::get_id();
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.items.push_back(std::move(fn));
}

std::size_t MainThread::Drain() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    batch.swap(q.items);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      std::cerr << "error: main-thread work failed: " << e.what() << "\n";
    } catch (...) {
      std::cerr << "error: main-thread work failed with an unknown exception\n";
    }
  }
  return batch.size();
}

void MainThread::BindToCurrentThread() {
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.mainId = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  return q.mainId == std::this_thread::get_id();
}

std::size_t MainThread::Pending() {
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  return q.items.size();
}

void MainThread::Reset() {
  Queue& q = TheQueue();
  // Declared before the lock, so it is destroyed after the unlock: a captured object whose
  // destructor posts again would otherwise deadlock.
  std::vector<std::function<void()>> dropped;
  std::lock_guard<std::mutex> lock(q.mutex);
  dropped.swap(q.items);
}

}  // namespace rx
