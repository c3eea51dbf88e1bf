#pragma once
#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"

// Restores the process-wide format settings and the clock after each test that changes them.
class SettingsGuard : public ::testing::Test {
 protected:
  void TearDown() override {
    rtl::FormatSettings() = saved_;
    rtl::ResetClock();
  }
  // Fixes Now() and Date() at the given moment.
  static void FixClock(rtl::TDateTime at) {
    rtl::SetClock([at] { return at; });
  }

 private:
  rtl::TFormatSettings saved_ = rtl::FormatSettings();
};
