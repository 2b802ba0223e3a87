#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text/catalogue.h"

namespace vs {

// The program's language for the life of a test's scope, the language before restored after it.
class LanguageScope {
public:
    explicit LanguageScope(std::string_view code) : m_previous(languageCode()) {
        EXPECT_TRUE(setLanguage(code)) << "no language " << code << " in the catalogue";
    }
    ~LanguageScope() { setLanguage(m_previous); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    std::string m_previous;
};

}  // namespace vs
