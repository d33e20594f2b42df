// page_slots.h -- which page of the magazine stands in which slot of the content tables.
#pragma once

enum PageSlot {
  page_monthly_chart = 1,
  page_monthly_overview,
  page_group_of_the_month,
  page_release_stats,
  page_yearly_chart,
  page_yearly_overview,
  page_group_of_the_year,
  page_alltime_chart,
  page_alltime_overview,
  page_help,
  page_editorial,
  page_rules,
  page_credits,
  page_letters,
  page_music,
  page_interview_call,
  page_naming_rules,
  // These three have a place in the articles menu, but are turned off in this issue.
  page_interview,
  page_rules_status,
  page_spare_article,
};
