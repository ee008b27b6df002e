#include "runtime/preload_thread.h"

#include <utility>

namespace rt {

PreloadThread::PreloadThread(std::function<void()> task)
    : _thread([task = std::move(task)] {
          try {
              task();
          } catch (...) {
              // The first user makes the result again and gets the fault.
          }
      }) {}

PreloadThread::~PreloadThread() { _thread.join(); }

}  // namespace rt
