#pragma once
// A page's table of places run against every press case: the test's
// parameter is (row of the page's table, press case), and its name the row's
// name with the case's.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>

#include "support/druck_faelle.h"

using Seiten_Druck = std::tuple<size_t, size_t>;

inline const Druck_Fall& Seiten_Druck_Fall(const Seiten_Druck& p) { return Druck_Faelle()[std::get<1>(p)]; }

// Every row of the table with every case.
template <class Zeile, size_t N>
auto Seiten_Druck_Werte(const Zeile (&)[N])
{
    return testing::Combine(testing::Range(size_t(0), N), testing::Range(size_t(0), Druck_Faelle().size()));
}

// The rows' `name` field with the case's name.
template <class Zeile, size_t N>
auto Seiten_Druck_Namen(const Zeile (&tabelle)[N])
{
    return [&tabelle](const testing::TestParamInfo<Seiten_Druck>& info) {
        const Druck_Fall& f = Seiten_Druck_Fall(info.param);
        return std::string(tabelle[std::get<0>(info.param)].name) + "_" +
               Druck_Fall_Name(testing::TestParamInfo<Druck_Fall>(f, info.index));
    };
}
