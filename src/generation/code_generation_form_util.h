// A small helper the generation window's runs share: finishing work that must
// happen however a run ends, without swallowing the error that ended it.
#pragma once

namespace vt::generation {

// Runs `work`, then `last`, also when `work` throws; the error then goes on.
template <class Work, class Last>
void ThenAlways(Work&& work, Last&& last) {
    try {
        work();
    } catch (...) {
        last();
        throw;
    }
    last();
}

}  // namespace vt::generation
