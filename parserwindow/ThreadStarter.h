// How the document starts a helper thread: std::jthread's own start, or in a
// test one that fails as a machine out of threads or memory does.
#pragma once

#include <functional>
#include <stop_token>
#include <thread>
#include <utility>

namespace quillmark {

// Starts a thread that runs `body` until its stop token is set; throws
// std::system_error or std::bad_alloc when no thread can be had.
using ThreadStarter = std::function<std::jthread(std::function<void(std::stop_token)> body)>;

// std::jthread's own start.
inline std::jthread StartThread(std::function<void(std::stop_token)> body) { return std::jthread(std::move(body)); }

}  // namespace quillmark
