#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <vector>

// One QApplication for a whole test program, made before the first test and destroyed before
// main returns (a static one would die after the Qt globals it uses).
class QtApplicationEnvironment : public ::testing::Environment {
public:
    explicit QtApplicationEnvironment(std::vector<const char*> args) : m_args(std::move(args)) {}

    void SetUp() override
    {
        m_argv.clear();
        for (const char* a : m_args)
            m_argv.push_back(const_cast<char*>(a));
        m_argv.push_back(nullptr);
        m_argc = int(m_args.size());
        m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
    }
    void TearDown() override { m_app.reset(); }

private:
    std::vector<const char*> m_args;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};
