#!/usr/bin/env python3
"""Generate the default hourly distribution files from public 2016 hourly data.

Writes one text file per distribution into "data/Zorvanelle Data/Distributions/":
8,784 value lines (hour 1 = 1 January 00:00-01:00 of a 366-day year), a few
comment lines at the top starting with "/", "." as decimal separator, CR LF line
ends, at most 6 decimals. The output depends only on the input files, so running
the script twice gives identical bytes.

Usage:
    python3 tools/make_distributions.py [DATA_DIR] [--out DIR]
    python3 tools/make_distributions.py --check [--out DIR]

DATA_DIR defaults to /work/shared/data (the folder holding ontario-2016/ and
europe-2016/). --check reads the files already in the output folder and verifies
that each holds exactly 8,784 finite values within its expected range; it needs
no source data. Standard library only.
"""

import argparse
import csv
import datetime
import math
import os
import sys

HOURS = 8784  # hours of a 366-day year
DAYS = HOURS // 24
YEAR_START = datetime.date(2016, 1, 1)  # a Friday

DEFAULT_DATA_DIR = "/work/shared/data"
DEFAULT_OUT_DIR = os.path.join(
    os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
    "data",
    "Zorvanelle Data",
    "Distributions",
)

ONTARIO_SOURCE = "IESO Ontario 2016, via github.com/mtanneau/DER_instances (MIT licence)"
EUROPE_SOURCE = "Dispa-SET 2016 inputs, github.com/energy-modelling-toolkit/Dispa-SET (EUPL-1.2)"


# ---------------------------------------------------------------------------
# Reading the sources


class SourceError(Exception):
    pass


def read_csv_columns(path, columns):
    """Return {column: [8784 values or None for a gap]} for the named columns.

    Checks that the file has exactly 8,784 data rows. Empty cells and "nan"
    become None (gaps); anything else that is no number is an error.
    """
    if not os.path.isfile(path):
        raise SourceError("missing source file: " + path)
    with open(path, newline="", encoding="ascii") as f:
        rows = list(csv.reader(f))
    header, data = rows[0], rows[1:]
    if len(data) != HOURS:
        raise SourceError("%s: %d data rows, expected %d" % (path, len(data), HOURS))
    result = {}
    for name in columns:
        if name not in header:
            raise SourceError("%s: no column %r" % (path, name))
        j = header.index(name)
        values = []
        for i, row in enumerate(data):
            text = row[j].strip()
            if text == "" or text.lower() == "nan":
                values.append(None)
                continue
            try:
                v = float(text)
            except ValueError:
                raise SourceError("%s row %d: %r is no number" % (path, i + 2, text))
            values.append(v if math.isfinite(v) else None)
        result[name] = values
    return result


def fill_gaps(values, label):
    """Fill gaps (None) by linear interpolation between the nearest known hours.

    A gap at the start or end of the year takes the nearest known value.
    Returns (filled list, number of hours filled).
    """
    known = [i for i, v in enumerate(values) if v is not None]
    if not known:
        raise SourceError(label + ": no values at all")
    out = list(values)
    filled = 0
    for i, v in enumerate(values):
        if v is not None:
            continue
        filled += 1
        before = max((k for k in known if k < i), default=None)
        after = min((k for k in known if k > i), default=None)
        if before is None:
            out[i] = values[after]
        elif after is None:
            out[i] = values[before]
        else:
            t = (i - before) / (after - before)
            out[i] = values[before] + t * (values[after] - values[before])
    return out, filled


def no_gaps(values, label):
    if any(v is None for v in values):
        raise SourceError(label + ": unexpected gaps")
    return values


class Sources:
    """The public 2016 hourly series that the distributions are derived from."""

    def __init__(self, data_dir):
        ont = os.path.join(data_dir, "ontario-2016")
        eur = os.path.join(data_dir, "europe-2016")
        self.ont_load = no_gaps(
            read_csv_columns(os.path.join(ont, "load2016.csv"), ["OntDemand"])["OntDemand"],
            "Ontario load",
        )
        self.ont_hoep = no_gaps(
            read_csv_columns(os.path.join(ont, "price2016.csv"), ["HOEP"])["HOEP"],
            "Ontario HOEP",
        )
        raw_temp = read_csv_columns(os.path.join(ont, "temperature2016.csv"), ["Temperature"])
        self.toronto_temp, self.toronto_temp_filled = fill_gaps(
            raw_temp["Temperature"], "Toronto temperature"
        )
        dk = read_csv_columns(os.path.join(eur, "availability-DK.csv"), ["PHOT", "WTOF", "WTON"])
        self.dk_pv = no_gaps(dk["PHOT"], "DK PHOT")
        self.dk_offshore = no_gaps(dk["WTOF"], "DK WTOF")
        self.dk_onshore = no_gaps(dk["WTON"], "DK WTON")
        de = read_csv_columns(os.path.join(eur, "availability-DE.csv"), ["PHOT", "WTOF", "WTON"])
        self.de_pv = no_gaps(de["PHOT"], "DE PHOT")
        self.de_offshore = no_gaps(de["WTOF"], "DE WTOF")
        self.de_onshore = no_gaps(de["WTON"], "DE WTON")
        heat = read_csv_columns(os.path.join(eur, "heat-demand.csv"), ["DK_STUR_BIO"])
        self.dk_dh = no_gaps(heat["DK_STUR_BIO"], "DK_STUR_BIO")
        temps = read_csv_columns(os.path.join(eur, "temperatures.csv"), ["DK"])
        self.dk_temp = no_gaps(temps["DK"], "DK temperature")


# ---------------------------------------------------------------------------
# Calendar


# Danish public holidays of 2016, treated like Sundays by the calendar patterns.
HOLIDAYS_2016 = {
    datetime.date(2016, 1, 1),  # New Year's Day
    datetime.date(2016, 3, 24),  # Maundy Thursday
    datetime.date(2016, 3, 25),  # Good Friday
    datetime.date(2016, 3, 28),  # Easter Monday
    datetime.date(2016, 4, 22),  # General Prayer Day
    datetime.date(2016, 5, 5),  # Ascension Day
    datetime.date(2016, 5, 16),  # Whit Monday
    datetime.date(2016, 12, 24),  # Christmas Eve
    datetime.date(2016, 12, 25),  # Christmas Day
    datetime.date(2016, 12, 26),  # Second Christmas Day
    datetime.date(2016, 12, 31),  # New Year's Eve
}


def is_working_day(day_index):
    d = YEAR_START + datetime.timedelta(days=day_index)
    return d.weekday() < 5 and d not in HOLIDAYS_2016


# ---------------------------------------------------------------------------
# Derivations, one function per distribution


def electricity_demand(src):
    return list(src.ont_load)


def market_price_cad(src):
    # HOEP is in CAD/kWh; x 1000 gives CAD/MWh.
    return [p * 1000.0 for p in src.ont_hoep]


DKK_PER_CAD_2016 = 5.08  # approximate 2016 annual average exchange rate


def market_price_dkk(src):
    return [p * 1000.0 * DKK_PER_CAD_2016 for p in src.ont_hoep]


def cyclic_moving_average(values, window):
    """Mean of `window` hours from h - window/2 to h + window/2 - 1, wrapping the year."""
    n = len(values)
    half = window // 2
    out = []
    for h in range(n):
        s = 0.0
        for k in range(h - half, h - half + window):
            s += values[k % n]
        out.append(s / window)
    return out


def district_heating(src):
    # The source holds hour-to-hour sampling noise (and single zero hours in
    # summer); a 24-hour moving average keeps its seasonal course and annual
    # total but removes hours in which a district-heating network would have
    # no demand at all.
    return cyclic_moving_average(src.dk_dh, 24)


COOLING_BASE_TEMP = 18.0  # degC


def cooling_demand(src):
    return [max(0.0, t - COOLING_BASE_TEMP) for t in src.toronto_temp]


# Flat-plate collector: q = eta0 * G - a * (Tm - Ta), no output below 0.
COLLECTOR_ETA0 = 0.80  # optical efficiency
COLLECTOR_LOSS = 3.5  # W/(m2 K), linearised heat-loss coefficient
PV_PERFORMANCE_RATIO = 0.85  # PV capacity factor ~ PR * G / 1000 W/m2
CENTRAL_COLLECTOR_TEMP = 60.0  # degC mean fluid temperature, district heating
SMALL_COLLECTOR_TEMP = 40.0  # degC mean fluid temperature, domestic hot water


def solar_collector(pv, ambient, mean_fluid_temp):
    out = []
    for cf, ta in zip(pv, ambient):
        irradiance = 1000.0 * cf / PV_PERFORMANCE_RATIO  # W/m2 on the collector plane
        q = COLLECTOR_ETA0 * irradiance - COLLECTOR_LOSS * (mean_fluid_temp - ta)
        out.append(max(0.0, q) if irradiance > 0.0 else 0.0)
    return out


def solar_thermal_central(src):
    return solar_collector(src.dk_pv, src.dk_temp, CENTRAL_COLLECTOR_TEMP)


def solar_thermal_individual(src):
    return solar_collector(src.dk_pv, src.dk_temp, SMALL_COLLECTOR_TEMP)


def pv_production(src):
    return list(src.dk_pv)


def onshore_wind(src):
    return list(src.dk_onshore)


def offshore_wind(src):
    return list(src.dk_offshore)


WAVE_TIME_CONSTANT = 12.0  # hours: the sea state builds up and decays slowly
WAVE_EXPONENT = 1.5


def wave_power(src):
    # Exponential smoothing of the offshore wind (first-order lag), run over the
    # year twice so that 1 January starts from the state of 31 December.
    alpha = 1.0 - math.exp(-1.0 / WAVE_TIME_CONSTANT)
    state = sum(src.dk_offshore) / HOURS
    smoothed = []
    for _ in range(2):
        smoothed = []
        for w in src.dk_offshore:
            state += alpha * (w - state)
            smoothed.append(state)
    return [s**WAVE_EXPONENT for s in smoothed]


M2_PERIOD = 12.4206012  # hours, principal lunar semidiurnal constituent
S2_PERIOD = 12.0  # hours, principal solar semidiurnal constituent
S2_AMPLITUDE = 0.46  # relative to M2 (equilibrium-tide ratio)
TIDAL_RATED_SPEED = 1.0  # relative to the M2 current amplitude
TIDAL_CUT_IN_SPEED = 0.3  # relative to the M2 current amplitude
TIDAL_SAMPLES = 12  # five-minute samples per hour


def tidal_power(_src):
    out = []
    for h in range(HOURS):
        s = 0.0
        for k in range(TIDAL_SAMPLES):
            t = h + (k + 0.5) / TIDAL_SAMPLES  # hours since 1 January 00:00
            u = abs(
                math.cos(2.0 * math.pi * t / M2_PERIOD)
                + S2_AMPLITUDE * math.cos(2.0 * math.pi * t / S2_PERIOD)
            )
            if u >= TIDAL_CUT_IN_SPEED:
                s += min(u / TIDAL_RATED_SPEED, 1.0) ** 3
        out.append(s / TIDAL_SAMPLES)
    return out


# Capacity shares of the German variable renewables, roughly the 2016 mix.
DE_WEIGHT_ONSHORE = 0.50
DE_WEIGHT_OFFSHORE = 0.05
DE_WEIGHT_PV = 0.45


def germany_export(src):
    out = []
    for on, off, pv in zip(src.de_onshore, src.de_offshore, src.de_pv):
        renewable = DE_WEIGHT_ONSHORE * on + DE_WEIGHT_OFFSHORE * off + DE_WEIGHT_PV * pv
        out.append(1.0 - renewable)
    return out


INDUSTRY_DAY = 1.0  # working days 06:00-22:00
INDUSTRY_NIGHT = 0.85  # working days, other hours
INDUSTRY_OFF = 0.75  # Saturdays, Sundays and holidays


def industrial_chp(_src):
    out = []
    for h in range(HOURS):
        hour_of_day = h % 24
        if not is_working_day(h // 24):
            out.append(INDUSTRY_OFF)
        elif 6 <= hour_of_day < 22:
            out.append(INDUSTRY_DAY)
        else:
            out.append(INDUSTRY_NIGHT)
    return out


# Share of a day's car driving in each hour (00-01 .. 23-24), in per cent (each
# table sums to 100): commuting peaks on working days, a broad midday peak otherwise.
DRIVING_WORKDAY = (
    0.5, 0.3, 0.2, 0.2, 0.5, 1.7, 5.0, 8.8, 7.2, 5.0, 4.6, 4.9,
    5.3, 5.3, 6.0, 8.2, 9.3, 8.2, 6.0, 4.4, 3.3, 2.4, 1.7, 1.0,
)  # fmt: skip
DRIVING_OFFDAY = (
    0.8, 0.5, 0.3, 0.2, 0.2, 0.4, 1.1, 2.2, 3.8, 5.9, 8.0, 9.0,
    9.0, 8.5, 8.0, 7.7, 7.4, 6.9, 5.8, 4.8, 3.7, 2.6, 1.9, 1.3,
)  # fmt: skip
DRIVING_OFFDAY_TOTAL = 0.85  # daily driving on days off, relative to working days
# Uncontrolled charging: energy driven in hour h is recharged in hours h+1..h+4.
CHARGING_KERNEL = (0.4, 0.3, 0.2, 0.1)


def driving_demand(_src):
    work = [x / sum(DRIVING_WORKDAY) for x in DRIVING_WORKDAY]
    off = [x / sum(DRIVING_OFFDAY) * DRIVING_OFFDAY_TOTAL for x in DRIVING_OFFDAY]
    out = []
    for h in range(HOURS):
        table = work if is_working_day(h // 24) else off
        out.append(table[h % 24])
    return out


def uncontrolled_charging(src):
    driving = driving_demand(src)
    out = []
    for h in range(HOURS):
        s = 0.0
        for k, w in enumerate(CHARGING_KERNEL, start=1):
            s += w * driving[(h - k) % HOURS]
        out.append(s)
    return out


def constant_one(_src):
    return [1.0] * HOURS


def constant_zero(_src):
    return [0.0] * HOURS


# ---------------------------------------------------------------------------
# The files: name, generator, comment lines, expected value range for --check.

ONT = ONTARIO_SOURCE
EUR = EUROPE_SOURCE

DISTRIBUTIONS = [
    {
        "name": "Hour_electricity.txt",
        "make": electricity_demand,
        "comments": [
            "Comment: electricity demand of Ontario 2016 (shape; scaled to the annual demand)",
            "Unit: MW",
            "Source: " + ONT,
        ],
        "range": (0.0, None),
    },
    {
        "name": "Hour_nordpool.txt",
        "make": market_price_cad,
        "comments": [
            "Comment: external market price, Ontario HOEP 2016 converted from CAD/kWh to CAD/MWh",
            "Unit: CAD/MWh",
            "Source: " + ONT,
        ],
        "range": (None, None),
    },
    {
        "name": "Price_DKV_2003.txt",
        "make": market_price_dkk,
        "comments": [
            "Comment: market price for the storage example, Ontario HOEP 2016 x 1000 x 5.08 DKK/CAD",
            "Unit: DKK/MWh",
            "Source: " + ONT,
        ],
        "range": (None, None),
    },
    {
        "name": "Hour_distr-heat.txt",
        "make": district_heating,
        "comments": [
            "Comment: district-heating demand DK 2016, 24-hour moving average (shape; scaled to the annual demand)",
            "Unit: MW",
            "Source: " + EUR + ", column DK_STUR_BIO",
        ],
        "range": (0.0, None),
    },
    {
        "name": "Hour_CoolingDemand.txt",
        "make": cooling_demand,
        "comments": [
            "Comment: cooling demand as degree hours above 18 degC, Toronto 2016 (shape; scaled to the annual demand)",
            "Unit: K h per hour",
            "Source: " + ONT + ", temperature gaps interpolated linearly",
        ],
        "range": (0.0, None),
    },
    {
        "name": "Hour_SolarThermal_CenDK.txt",
        "make": solar_thermal_central,
        "comments": [
            "Comment: central solar-thermal collector output DK 2016, mean fluid 60 degC (shape; scaled to the annual production)",
            "Unit: W/m2 collector",
            "Source: " + EUR + ", DK PHOT and DK temperature",
        ],
        "range": (0.0, None),
    },
    {
        "name": "Hour_solar1_prod.txt",
        "make": solar_thermal_individual,
        "comments": [
            "Comment: domestic solar-thermal collector output DK 2016, mean fluid 40 degC (shape; scaled to the annual production)",
            "Unit: W/m2 collector",
            "Source: " + EUR + ", DK PHOT and DK temperature",
        ],
        "range": (0.0, None),
    },
    {
        "name": "Hour_solar_prod1.txt",
        "make": pv_production,
        "comments": [
            "Comment: photovoltaic capacity factor DK 2016",
            "Unit: MW per MW installed",
            "Source: " + EUR + ", DK PHOT",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_wind_1.txt",
        "make": onshore_wind,
        "comments": [
            "Comment: onshore wind capacity factor DK 2016",
            "Unit: MW per MW installed",
            "Source: " + EUR + ", DK WTON",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "hour_wind_2.txt",
        "make": offshore_wind,
        "comments": [
            "Comment: offshore wind capacity factor DK 2016",
            "Unit: MW per MW installed",
            "Source: " + EUR + ", DK WTOF",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_wave_2001.txt",
        "make": wave_power,
        "comments": [
            "Comment: wave power capacity factor: DK offshore wind 2016 smoothed (12 h first-order lag), to the power 1.5",
            "Unit: MW per MW installed",
            "Source: " + EUR + ", DK WTOF",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "hour_tidal_power.txt",
        "make": tidal_power,
        "comments": [
            "Comment: tidal stream capacity factor from M2 (12.42 h) and S2 (12.00 h, amplitude 0.46) currents",
            "Unit: MW per MW installed",
            "Source: harmonic formula, see SOURCES.md",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_Tysklandsexport.txt",
        "make": germany_export,
        "comments": [
            "Comment: export to Germany: 1 - German wind and PV availability 2016 (shape; scaled to the annual export)",
            "Unit: relative",
            "Source: " + EUR + ", DE WTON, WTOF, PHOT",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_cshpel.txt",
        "make": industrial_chp,
        "comments": [
            "Comment: industrial CHP: 1.0 working days 06-22, 0.85 other working hours, 0.75 weekends and DK holidays 2016",
            "Unit: relative",
            "Source: calendar pattern, see SOURCES.md",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_US2001_transportation_BEV_H2.txt",
        "make": uncontrolled_charging,
        "comments": [
            "Comment: uncontrolled vehicle charging: hourly driving recharged over the next 4 hours (shape; scaled to the annual demand)",
            "Unit: relative (1 = one working day's driving)",
            "Source: daily driving pattern, see SOURCES.md",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "Hour_US2001_transportation_SEV_V2G.txt",
        "make": driving_demand,
        "comments": [
            "Comment: vehicle driving demand by hour, working days and days off 2016 (shape; scaled to the annual demand)",
            "Unit: relative (1 = one working day's driving)",
            "Source: daily driving pattern, see SOURCES.md",
        ],
        "range": (0.0, 1.0),
    },
    {
        "name": "const.txt",
        "make": constant_one,
        "comments": [
            "Comment: constant distribution, 1 in every hour",
            "Unit: relative",
        ],
        "range": (1.0, 1.0),
    },
    {
        "name": "zero.txt",
        "make": constant_zero,
        "comments": [
            "Comment: zero distribution, 0 in every hour",
            "Unit: MW",
        ],
        "range": (0.0, 0.0),
    },
]


# ---------------------------------------------------------------------------
# Writing and checking


def format_value(v):
    """Fixed notation with at most 6 decimals, no trailing zeros, no "-0"."""
    if not math.isfinite(v):
        raise ValueError("not a finite value: %r" % v)
    text = "%.6f" % v
    text = text.rstrip("0").rstrip(".")
    if text in ("-0", ""):
        text = "0"
    return text


def render(dist, values):
    if len(values) != HOURS:
        raise ValueError("%s: %d values, expected %d" % (dist["name"], len(values), HOURS))
    lines = ["/" + c for c in dist["comments"]]
    lines += [format_value(v) for v in values]
    text = "\r\n".join(lines) + "\r\n"
    text.encode("ascii")  # the files are plain ASCII
    return text


def generate(data_dir, out_dir):
    src = Sources(data_dir)
    os.makedirs(out_dir, exist_ok=True)
    for dist in DISTRIBUTIONS:
        values = dist["make"](src)
        text = render(dist, values)
        with open(os.path.join(out_dir, dist["name"]), "w", encoding="ascii", newline="") as f:
            f.write(text)
    print("wrote %d files to %s" % (len(DISTRIBUTIONS), out_dir))
    print("Toronto temperature: %d gap hours filled by linear interpolation" % src.toronto_temp_filled)


def read_values(path):
    """Parse a distribution file as the program does; return (values, problems)."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n"):
        problems.append("does not end with CR LF")
    raw_lines = data.split(b"\r\n")
    if raw_lines and raw_lines[-1] == b"":
        raw_lines.pop()
    values = []
    for n, raw in enumerate(raw_lines, start=1):
        if b"\r" in raw or b"\n" in raw:
            problems.append("line %d: line end other than CR LF" % n)
            continue
        line = raw.decode("ascii", errors="replace")
        if line.startswith("/"):
            continue
        try:
            v = float(line)
        except ValueError:
            problems.append("line %d: %r is no number" % (n, line))
            continue
        if not math.isfinite(v) or line.strip() != line or "e" in line.lower():
            problems.append("line %d: %r is not a plain finite decimal" % (n, line))
        values.append(v)
    if len(values) != HOURS:
        problems.append("%d values, expected %d" % (len(values), HOURS))
    return values, problems


def check(out_dir):
    failures = 0
    for dist in DISTRIBUTIONS:
        path = os.path.join(out_dir, dist["name"])
        if not os.path.isfile(path):
            print("FAIL %s: missing" % dist["name"])
            failures += 1
            continue
        values, problems = read_values(path)
        low, high = dist["range"]
        if values:
            if low is not None and min(values) < low:
                problems.append("minimum %s below %s" % (min(values), low))
            if high is not None and max(values) > high:
                problems.append("maximum %s above %s" % (max(values), high))
        if problems:
            failures += 1
            for p in problems:
                print("FAIL %s: %s" % (dist["name"], p))
        else:
            total = sum(values)
            print(
                "ok   %-40s n=%d sum=%.6g mean=%.6g min=%.6g max=%.6g"
                % (dist["name"], len(values), total, total / HOURS, min(values), max(values))
            )
    return failures == 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default=DEFAULT_DATA_DIR,
                        help="folder with ontario-2016/ and europe-2016/ (default %(default)s)")
    parser.add_argument("--out", default=DEFAULT_OUT_DIR, help="output folder (default %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="only verify the files in the output folder")
    args = parser.parse_args(argv)
    if not args.check:
        try:
            generate(args.data_dir, args.out)
        except SourceError as e:
            print("error: %s" % e, file=sys.stderr)
            return 2
    return 0 if check(args.out) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
