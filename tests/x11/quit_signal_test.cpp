// SIGINT, SIGTERM, SIGHUP and SIGQUIT reach the event loop as a quit,
// without SDL.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/x11/linux_host.h"

namespace quillor::testing {
namespace {

using platform::InputEvent;

TEST(QuitSignal, EachSignalBecomesOneQuit) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    // A host of its own each: the third signal to one program ends it.
    platform::LinuxHost host(":4242");
    InputEvent event;
    EXPECT_FALSE(host.PollInput(event));
    std::raise(sig);
    platform::Millis start = host.Now();
    host.WaitForInput(start + 10000);  // returns on the signal
    EXPECT_LT(host.Now() - start, 5000);
    ASSERT_TRUE(host.PollInput(event));
    EXPECT_EQ(event.kind, InputEvent::Kind::kQuit);
    EXPECT_FALSE(host.PollInput(event));
  }
}

// A signal taken by another thread of the program still ends a long
// sleep of the event loop's.
TEST(QuitSignal, ASignalOnAnotherThreadEndsALongWait) {
  platform::LinuxHost host(":4242");
  std::thread other([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::raise(SIGTERM);  // handled on this thread
  });
  const platform::Millis start = host.Now();
  host.WaitForInput(start + 20000);
  other.join();
  EXPECT_LT(host.Now() - start, 10000);
  InputEvent event;
  ASSERT_TRUE(host.PollInput(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::kQuit);
}

TEST(QuitSignal, TheHandlersAreOursOnlyWhileAHostLives) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction before {};
    sigaction(sig, nullptr, &before);
    {
      platform::LinuxHost host(":4242");
      struct sigaction during {};
      sigaction(sig, nullptr, &during);
      EXPECT_NE(during.sa_handler, before.sa_handler) << sig;
    }
    struct sigaction after {};
    sigaction(sig, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << sig;
  }
}

}  // namespace
}  // namespace quillor::testing
