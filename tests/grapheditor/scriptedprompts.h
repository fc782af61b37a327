/*
 * Implements Prompts from a queue of expected messages. Tests push tell and ask steps in order,
 * and each incoming message pops the next step and checks its text, kind and question flag. A
 * question returns the scripted answer, and steps left at destruction fail the test.
 */
#pragma once

#include "grapheditor/chunks/prompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace wolf::graph::test {

// Answers the graphics operations' messages from a script; every text must
// be the next expected one, and nothing may be left over.
class ScriptedPrompts final : public Prompts {
public:
    // The text after << is evaluated only when the check fails, so front() is called only on a
    // non-empty queue.
    ~ScriptedPrompts() override { EXPECT_TRUE(steps_.empty()) << "unshown: " << steps_.front().text; }

    ScriptedPrompts& expectTell(PromptKind kind, const std::string& text)
    {
        steps_.push_back({false, kind, text, false});
        return *this;
    }
    ScriptedPrompts& expectAsk(PromptKind kind, const std::string& text, bool yes)
    {
        steps_.push_back({true, kind, text, yes});
        return *this;
    }

    void tell(PromptKind kind, const std::string& text) override { next(false, kind, text); }
    bool ask(PromptKind kind, const std::string& text) override { return next(true, kind, text); }

private:
    struct Step {
        bool question;
        PromptKind kind;
        std::string text;
        bool yes;
    };

    // The step is popped even on a mismatch, so one wrong message does not shift the later checks.
    // An unscripted message fails the test and answers No.
    bool next(bool question, PromptKind kind, const std::string& text)
    {
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected message: " << text;
            return false;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        EXPECT_EQ(step.text, text);
        EXPECT_EQ(step.question, question) << text;
        EXPECT_EQ(step.kind, kind) << text;
        return step.yes;
    }

    std::deque<Step> steps_;
};

} // namespace wolf::graph::test
