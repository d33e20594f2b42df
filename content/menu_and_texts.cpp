// menu_and_texts.cpp -- the menu's entries, the status texts and the intro's words.
#include "content/menu_and_texts.h"

#include <algorithm>

#include "content/page_slots.h"

// Holds the menu's state and the words that the menu, the status line and the intro show.
// init_menu_and_texts fills them from the constant tables below. The status texts and the scroller
// are joined into strings of their own, while menu labels and title lines stay views of literals.
// The menu arrays are indexed by page slot, so an entry's position in menu_entries does not decide
// where it is stored.
int current_menu = articles_menu;
std::string_view menu_title;
// A slot without a menu entry keeps an empty label.
std::string_view menu_item[content_max_page + 1];
int item_enabled[content_max_page + 1];
int item_active[content_max_page + 2];
// Songs count from 1, so element 0 stays empty.
std::string song_status[module_count + 1];
std::string scroller;
std::string_view intro_line[intro_line_count + 1];

// The page serves as the array index: it must lie within 0 to content_max_page, and of two entries
// with the same page the later would win.
struct MenuEntry {
  int page;
  std::string_view label;
  int enabled;
};

// The last three entries have enabled at 0, yet their labels are stored like the others.
static constexpr MenuEntry menu_entries[] = {
    {page_monthly_chart, "> Monthly Chart", 1},
    {page_monthly_overview, "> Monthly Overview", 1},
    {page_group_of_the_month, "> Group Of The Month", 1},
    {page_release_stats, "> Group Release Stats", 1},
    {page_yearly_chart, "> Yearly Stats", 1},
    {page_yearly_overview, "> Yearly Overview", 1},
    {page_group_of_the_year, "> Group Of The Year", 1},
    {page_alltime_chart, "> Alltime Stats", 1},
    {page_alltime_overview, "> Alltime Overview", 1},
    {page_editorial, "> This Issues Editorial", 1},
    {page_credits, "> Credits For The Charts", 1},
    {page_letters, "> Letters To The Editor", 1},
    {page_music, "> This Issues Music", 1},
    {page_interview_call, "> Interview with you?", 1},
    {page_naming_rules, "> Standard ISO Rules 2010!", 1},
    {page_interview, "> Interview with Quillmar", 0},
    {page_rules_status, "> New ISO/DOX rules Status!", 0},
    {page_spare_article, "> Article here", 0},
};

// Both moving texts start with enough blanks to enter an empty window from the right.
constexpr int status_lead_in = 65;
constexpr int scroller_lead_in = 66;

static constexpr const char* status_hints =
    "F1 To select 'Grunge' skin    F2 To select 'Carbon' skin   Selected song: ";

// Counts from 0 while songs count from 1: song 2 takes element 1, "Velvet Hour".
static constexpr const char* module_credits[module_count] = {
    "Neonrise composed by Calder....",
    "Velvet Hour composed by Mirelle....",
    "Under Grey Skies composed by Hollow....",
    "Iron Pulse composed by Drexon.....",
};

// Every lower-case "a" is the pause marker.
static constexpr const char* scroller_text =
    "a     ** WELCOME **        ---------------------------------------------- "
    "aTHE ORVANTE 44"
    " ------------------ RELEASED BY THE ORVANTE STAFF ON 30 JULY IN 2010!! ------------------ "
    "THIS TIME I BRING YOU:     "
    "12 CLASSIC SID TUNES BY KELD MARROWS! ----- "
    "UPDATED STANDARD ISO 2010 RULESET INCLUDED! ----- "
    "ANOTHER BUNCH OF LETTERS TO THE EDITOR! ----- "
    "ALLWAYS THE BEST IN SCENE STATS! ----- "
    "FOUR HANDPICKED TUNES FOR YOU! ----- "
    "TWO SKINS TO CHOOSE FROM!      "
    "AND SO MUCH MORE............              "
    "INTRO CREDITS ----- MUSIC BY: "
    "a     *KELD MARROWS*      "
    "PROGRAMMING BY: "
    "a      *BRANTLEFOX*       "
    "SID REPLAY ROUTINE BY: "
    "a     *MARRENTHOLDE*      "
    " PLEASE PRESS THE -LEFT MOUSE- BUTTON OR -ESCAPE- TO BEGIN   ----   WE HOPE YOU ENJOY IT   "
    "   *******************************************************";

// More lines than intro_line_count would not compile; fewer would leave empty lines at the end.
static constexpr std::string_view title_lines[intro_line_count] = {
    "***********************",
    "*THE ORVANTE*",
    "***********************",
    "",
    "issue number 44",
    "Released on",
    "30-07-2010",
    "",
    "= TRY F1 TO F12 =",
};

void init_menu_and_texts() {
  for (int song = 1; song <= module_count; song++) {
    // Starts with a std::string because two plain character pointers cannot be added. The hints
    // are the same for each song and only the credit at the end differs.
    song_status[song] = std::string(status_lead_in, ' ') + status_hints + module_credits[song - 1];
  }
  scroller = std::string(scroller_lead_in, ' ') + scroller_text;
  // Shifts the lines up by one: title_lines[0] goes to intro_line[1], and "= TRY F1 TO F12 =" to
  // intro_line[9].
  std::ranges::copy(title_lines, &intro_line[1]);

  menu_title = "THE ORVANTE ISSUE 44";
  for (const MenuEntry& entry : menu_entries) {
    menu_item[entry.page] = entry.label;
    item_enabled[entry.page] = entry.enabled;
  }
  // Clears the whole array first, so that the editorial is the one active item afterwards. This
  // matches the page that set_up_tables loads just before calling this function.
  std::ranges::fill(item_active, 0);
  item_active[page_editorial] = 1;
}
