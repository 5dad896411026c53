// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the assets library non-empty before any picture exists.
