/*
 * Declares the one call that registers the day summary's popup template.
 */
#pragma once

namespace Orvanstead::Content {

void RegisterDaySummary();

}
