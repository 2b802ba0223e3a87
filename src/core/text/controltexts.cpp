/*
 * Gives the spoken name and description for a control, looked up by the control's name. The table
 * holds only text ids; the words are fetched from the catalogue on each call, so they follow the
 * chosen language without the table changing.
 */
#include "core/text/controltexts.h"

#include <array>
#include <optional>

#include "core/text/catalogue.h"

namespace vs {
namespace {

// An id left at nullopt means that the control has no text of its own for that part, and the
// caller receives an empty view for it.
struct ControlTextIds {
    std::string_view control;
    std::optional<TextId> name;
    std::optional<TextId> description;
};

// The array's size is deduced, so a row can be added without adjusting a count. Each control
// appears once and the search is linear, so the order of the rows does not matter. Some ids are
// shared on purpose of wording: TB9 takes its name from TB1 but has its own description, and s13,
// s15, s17 and s18 use one description together. Rewording a shared text therefore changes what is
// said for several controls.
constexpr std::array Table{
    ControlTextIds{"TB1", TextId::ControlTB1Name, TextId::ControlTB1Description},
    ControlTextIds{"TB2", TextId::ControlTB2Name, TextId::ControlTB2Description},
    ControlTextIds{"s13", TextId::ControlS13Name, TextId::ControlNudgeDescription},
    ControlTextIds{"s15", TextId::ControlS15Name, TextId::ControlNudgeDescription},
    ControlTextIds{"Rx1", TextId::ControlRx1Name, TextId::ControlRx1Description},
    ControlTextIds{"rx2", TextId::ControlRx2Name, TextId::ControlRx2Description},
    // The button's name is its caption, "Simulation" or "Stopp", so it follows the state.
    ControlTextIds{"D2", std::nullopt, TextId::ControlD2Description},
    ControlTextIds{"CB1", std::nullopt, TextId::ControlCB1Description},
    ControlTextIds{"CB2", std::nullopt, TextId::ControlCB2Description},
    ControlTextIds{"CB7", std::nullopt, TextId::ControlCB7Description},
    ControlTextIds{"S16", TextId::ControlS16Name, TextId::ControlS16Description},
    ControlTextIds{"S10", TextId::ControlS10Name, TextId::ControlS10Description},
    ControlTextIds{"S14", TextId::ControlS14Name, TextId::ControlS14Description},
    ControlTextIds{"PaintBox1", TextId::ControlPaintBox1Name, TextId::ControlPaintBox1Description},
    ControlTextIds{"SG1", TextId::ControlSG1Name, TextId::ControlSG1Description},
    ControlTextIds{"M2", TextId::ControlM2Name, std::nullopt},
    // Practice: the button in the title strip is named by its caption, "Üben" or "Zur Lektion";
    // its sliders read as the lesson's.
    ControlTextIds{"D4", std::nullopt, TextId::ControlD4Description},
    ControlTextIds{"TB9", TextId::ControlTB1Name, TextId::ControlTB9Description},
    ControlTextIds{"TB10", TextId::ControlTB2Name, TextId::ControlTB10Description},
    ControlTextIds{"s17", TextId::ControlS13Name, TextId::ControlNudgeDescription},
    ControlTextIds{"s18", TextId::ControlS15Name, TextId::ControlNudgeDescription},
    ControlTextIds{"E5", TextId::ControlE5Name, TextId::ControlE5Description},
    ControlTextIds{"Co4", TextId::ControlCo4Name, std::nullopt},
    ControlTextIds{"Co5", TextId::ControlCo5Name, std::nullopt},
    ControlTextIds{"Co6", TextId::ControlCo6Name, std::nullopt},
    ControlTextIds{"M3", TextId::ControlM3Name, std::nullopt},
    ControlTextIds{"M4", TextId::ControlM4Name, std::nullopt},
};

// Keeps the optional from being dereferenced when it is empty.
std::string_view textOrNone(std::optional<TextId> id) {
    return id ? text(*id) : std::string_view();
}

}  // namespace

ControlTexts controlTexts(std::string_view control) {
    for (const ControlTextIds& ids : Table) {
        // The comparison is exact, including case: "s13" and "S16" are found as written, while
        // "S13" is not. A control without a row gets two empty texts, the same result as a row
        // with no ids would give.
        if (ids.control == control) {
            return {textOrNone(ids.name), textOrNone(ids.description)};
        }
    }
    return {};
}

}  // namespace vs
