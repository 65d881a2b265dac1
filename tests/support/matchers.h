#pragma once

#include <gmock/gmock.h>

// Named one by one: the whole namespace would bring in a second Ref.
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr;
using testing::IsEmpty, testing::Not, testing::SizeIs, testing::Test;
