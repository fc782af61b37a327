/*
 * Implements Prompts for tests. ask() takes its answers in order from a queue, and both ask() and
 * tell() append their text to texts, so a test can check everything that was shown.
 */
#pragma once

#include "common/prompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace wolf::page {

// Answers questions from a script and records every text it was shown.
class ScriptedPrompts final : public Prompts {
public:
    explicit ScriptedPrompts(std::deque<bool> answers = {})
        : answers_(std::move(answers))
    {
    }
    bool ask(MessageKind, const std::string& text) override
    {
        texts.push_back(text);
        if (answers_.empty()) {
            // Running out of answers fails the test and answers no, so the code under test still
            // continues.
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void tell(MessageKind, const std::string& text) override { texts.push_back(text); }

    // Holds the texts in the order they were shown, questions and messages alike.
    std::vector<std::string> texts;

private:
    std::deque<bool> answers_;
};

} // namespace wolf::page
